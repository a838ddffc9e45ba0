/*
 * Decodes bytes to code points in one pass that accepts any input, taking either a whole sequence
 * or a single byte at each step.
 */
#include "protocol/utf8.h"

namespace tessarim::protocol {

std::u32string decode_utf8(std::string_view bytes, char32_t least) {
    std::u32string text;
    while (!bytes.empty()) {
        if (const auto c = leading_character(bytes); c && c->code >= least) {
            text += c->code;
            bytes.remove_prefix(c->bytes.size());
        } else {
            text += static_cast<unsigned char>(bytes.front());
            // Only one byte is consumed, so the rest is examined afresh: with `least` at 0x100, C3
            // A9 gives U+00C3 and U+00A9.
            bytes.remove_prefix(1);
        }
    }
    return text;
}

} // namespace tessarim::protocol
