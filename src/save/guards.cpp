#include "save/guards.h"

#include <algorithm>
#include <array>
#include <bit>
#include <cmath>
#include <cstdint>
#include <stdexcept>

#include "save/disk.h"
#include "save/ini.h"

namespace tessarim {

GuardStrings load_guard_strings(const std::filesystem::path& file) {
    const std::optional<std::string> content = read_file(file);
    if (!content) throw std::runtime_error("cannot find " + file.string());

    const Ini ini(*content);
    const auto read = [&](const std::string& key, std::size_t letters) {
        const auto is_letter = [](char c) {
            return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z');
        };
        const std::string value = ini.read("guards", key).value_or("");
        if (value.size() != letters || !std::ranges::all_of(value, is_letter)) {
            throw std::runtime_error(file.string() + ": " + key + " must be " +
                                     std::to_string(letters) + " letters");
        }
        return value;
    };

    GuardStrings strings{read("money", 39), read("level", 35), {}};
    for (const DeckSlot slot : DeckSlot::all()) {
        strings.set[slot] = read("set_" + std::to_string(slot.value()), 29);
    }
    return strings;
}

namespace {

/// MD5 of RFC 1321, computed here: a cryptography library would be one more to load at every
/// start, for a digest that deters editing and secures nothing.
std::array<unsigned char, 16> md5(std::string_view text) {
    constexpr std::array<int, 16> shifts{7, 12, 17, 22, 5, 9, 14, 20, 4, 11, 16, 23, 6, 10, 15, 21};
    static const std::array<std::uint32_t, 64> sines = [] {
        std::array<std::uint32_t, 64> table{};
        for (std::size_t n = 0; n < table.size(); ++n)
            table[n] = static_cast<std::uint32_t>(std::floor(std::abs(std::sin(n + 1.0)) * 0x1p32));
        return table;
    }();

    // The text, a one bit, zeros up to 8 bytes short of a whole block, and its length in bits.
    std::string padded(text);
    padded += '\x80';
    padded.append((64 + 56 - padded.size() % 64) % 64, '\0');
    for (int byte = 0; byte < 8; ++byte)
        padded += static_cast<char>((std::uint64_t{text.size()} * 8) >> (8 * byte));

    std::array<std::uint32_t, 4> state{0x67452301, 0xefcdab89, 0x98badcfe, 0x10325476};
    for (std::size_t block = 0; block < padded.size(); block += 64) {
        std::array<std::uint32_t, 16> words{};
        for (std::size_t n = 0; n < 64; ++n)
            words[n / 4] |= std::uint32_t{static_cast<unsigned char>(padded[block + n])}
                            << (8 * (n % 4));
        auto [a, b, c, d] = state;
        for (int round = 0; round < 64; ++round) {
            std::uint32_t mixed = 0;
            int word = 0;
            if (round < 16) {
                mixed = (b & c) | (~b & d);
                word = round;
            } else if (round < 32) {
                mixed = (d & b) | (~d & c);
                word = (5 * round + 1) % 16;
            } else if (round < 48) {
                mixed = b ^ c ^ d;
                word = (3 * round + 5) % 16;
            } else {
                mixed = c ^ (b | ~d);
                word = (7 * round) % 16;
            }
            const std::uint32_t sum = a + mixed + sines[round] + words[word];
            a = d;
            d = c;
            c = b;
            b += std::rotl(sum, shifts[round / 16 * 4 + round % 4]);
        }
        state[0] += a;
        state[1] += b;
        state[2] += c;
        state[3] += d;
    }

    std::array<unsigned char, 16> digest{};
    for (std::size_t n = 0; n < digest.size(); ++n)
        digest[n] = static_cast<unsigned char>(state[n / 4] >> (8 * (n % 4)));
    return digest;
}

} // namespace

std::string md5_hex(std::string_view text) {
    const std::array<unsigned char, 16> digest = md5(text);

    constexpr std::string_view digits = "0123456789abcdef";
    std::string hex;
    for (const unsigned char byte : digest) hex += {digits[byte / 16], digits[byte % 16]};
    return hex;
}

} // namespace tessarim
