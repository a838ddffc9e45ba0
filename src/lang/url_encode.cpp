/*
 * Goes through the text one character at a time, keeps printable ASCII outside a reserved list as
 * it is, and writes the rest as percent escapes.
 */
#include "lang/url_encode.h"

#include "runtime/text.h"

namespace tessarim {
namespace {

bool passes_unchanged(char32_t code) {
    constexpr std::u32string_view reserved = U" \"#$%&+,/:;<=>?@[\\]^`{|}~";
    // The percent sign is on the list, so escapes already in the text are escaped again: %41
    // becomes %2541.
    return code >= 32 && code <= 126 && reserved.find(code) == reserved.npos;
}

std::string escaped(unsigned char byte) {
    constexpr std::string_view digits = "0123456789ABCDEF";
    return {'%', digits[byte / 16], digits[byte % 16]};
}

} // namespace

std::string url_encode(std::string_view text) {
    std::string encoded;
    for (const auto& [code, bytes] : characters_of(text)) {
        if (passes_unchanged(code)) {
            encoded += bytes;
        } else if (code <= 255) {
            encoded += escaped(static_cast<unsigned char>(code));
        } else {
            for (const char byte : bytes) encoded += escaped(static_cast<unsigned char>(byte));
        }
    }
    return encoded;
}

} // namespace tessarim
