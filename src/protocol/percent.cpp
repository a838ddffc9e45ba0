/*
 * Escapes text for query values in two ways that share one escape writer: url_encode decides by
 * character, percent_encoded by byte.
 */
#include "protocol/percent.h"

#include "protocol/text.h"
#include "runtime/text.h"

namespace tessarim::protocol {
namespace {

std::string escaped(unsigned char byte) {
    constexpr std::string_view digits = "0123456789ABCDEF";
    // 0xE9 is 14 * 16 + 9, which gives "%E9". The parameter is unsigned because a negative char
    // would index before the digits.
    return {'%', digits[byte / 16], digits[byte % 16]};
}

bool passes_chat_unchanged(char32_t code) {
    constexpr std::u32string_view reserved = U" \"#$%&+,/:;<=>?@[\\]^`{|}~";
    return code >= 32 && code <= 126 && reserved.find(code) == reserved.npos;
}

bool is_unreserved(char c) {
    constexpr std::string_view unreserved_marks = "-._~";
    return is_letter_or_digit(c) || unreserved_marks.find(c) != unreserved_marks.npos;
}

} // namespace

std::string url_encode(std::string_view text) {
    std::string encoded;
    for (const auto& [code, bytes] : characters_of(text)) {
        if (passes_chat_unchanged(code)) {
            encoded += bytes;
        } else if (code <= 255) {
            // The code is escaped, not the UTF-8 bytes: "é" is C3 A9 in `bytes` but becomes "%E9".
            encoded += escaped(static_cast<unsigned char>(code));
        } else {
            // "€" is above 255 and becomes "%E2%82%AC".
            for (const char byte : bytes) encoded += escaped(static_cast<unsigned char>(byte));
        }
    }
    return encoded;
}

std::string percent_encoded(std::string_view text) {
    std::string encoded;
    // Here "é" in UTF-8 becomes "%C3%A9", two escapes where url_encode writes one.
    for (const char c : text)
        encoded += is_unreserved(c) ? std::string(1, c) : escaped(static_cast<unsigned char>(c));
    return encoded;
}

} // namespace tessarim::protocol
