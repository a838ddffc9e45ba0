/*
 * Reads the guard strings from an INI file, refusing any of the wrong length or alphabet, and
 * computes the MD5 digests that the save guards are made of.
 */
#include "save/guards.h"

// The plain function needs no provider, so it also works where policy has switched MD5 off.
#define OPENSSL_SUPPRESS_DEPRECATED
#include <openssl/md5.h>

#include <algorithm>
#include <stdexcept>

#include "save/disk.h"
#include "save/ini.h"

namespace tessarim {

GuardStrings load_guard_strings(const std::filesystem::path& file) {
    const std::optional<std::string> content = read_file(file);
    // Only a missing file comes here; one that cannot be read has already thrown in read_file.
    if (!content) throw std::runtime_error("cannot find " + file.string());

    const Ini ini(*content);
    const auto read = [&](const std::string& key, std::size_t letters) {
        const auto is_letter = [](char c) {
            return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z');
        };
        // A missing key reads as empty and so fails the length test, with the same message as a
        // wrong string.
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

std::string md5_hex(std::string_view text) {
    std::array<unsigned char, MD5_DIGEST_LENGTH> digest{};
    MD5(reinterpret_cast<const unsigned char*>(text.data()), text.size(), digest.data());

    constexpr std::string_view digits = "0123456789abcdef";
    std::string hex;
    // The high half of the byte comes first: 175 gives 10 and 15, so af.
    for (const unsigned char byte : digest) hex += {digits[byte / 16], digits[byte % 16]};
    return hex;
}

} // namespace tessarim
