#include "protocol/utf8.h"

#include <array>
#include <bit>
#include <optional>

namespace tessarim::protocol {
namespace {

/// The lowest character that takes 1, 2, 3 and 4 bytes.
constexpr std::array<char32_t, 4> first_of_size{0, 0x80, 0x800, 0x10000};

std::size_t encoded_size(char32_t c) {
    std::size_t size = first_of_size.size();
    while (c < first_of_size[size - 1]) --size;
    return size;
}

/// The character of the multi-byte sequence with which `bytes` begins.
std::optional<char32_t> leading_sequence(std::string_view bytes) {
    const auto lead = static_cast<unsigned char>(bytes.front());
    const auto size = static_cast<std::size_t>(std::countl_one(lead));
    if (size < 2 || size > first_of_size.size() || size > bytes.size()) return std::nullopt;

    char32_t c = lead & (0x7F >> size);
    for (const char byte : bytes.substr(1, size - 1)) {
        if ((byte & 0xC0) != 0x80) return std::nullopt;
        c = c << 6 | (byte & 0x3F);
    }
    const bool surrogate = c >= 0xD800 && c <= 0xDFFF;
    if (encoded_size(c) != size || surrogate || c > 0x10FFFF) return std::nullopt;
    return c;
}

} // namespace

std::u32string decode_utf8(std::string_view bytes, char32_t least) {
    std::u32string text;
    while (!bytes.empty()) {
        if (const auto c = leading_sequence(bytes); c && *c >= least) {
            text += *c;
            bytes.remove_prefix(encoded_size(*c));
        } else {
            text += static_cast<unsigned char>(bytes.front());
            bytes.remove_prefix(1);
        }
    }
    return text;
}

std::string encode_utf8(std::u32string_view text) {
    constexpr std::array<char32_t, 4> lead_marks{0x00, 0xC0, 0xE0, 0xF0};
    std::string bytes;
    for (const char32_t c : text) {
        std::size_t rest = encoded_size(c) - 1;
        bytes += static_cast<char>(lead_marks[rest] | c >> 6 * rest);
        while (rest-- > 0) bytes += static_cast<char>(0x80 | (c >> 6 * rest & 0x3F));
    }
    return bytes;
}

} // namespace tessarim::protocol
