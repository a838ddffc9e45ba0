#pragma once

#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace tessarim {

struct Character {
    char32_t code = 0;
    std::string_view bytes;
};

/// The character with which `text` begins, if its first bytes are the shortest UTF-8 of one that
/// Unicode allows: no surrogate, nothing beyond U+10FFFF.
std::optional<Character> leading_character(std::string_view text);
/// Splits UTF-8 text. A byte that begins no such character counts as U+FFFD.
std::vector<Character> characters_of(std::string_view text);
std::string encode_utf8(std::u32string_view text);

/// Breaks a text into lines for which `fits` holds: at blanks, between Japanese characters, and
/// inside a word only when it is longer than a line.
std::vector<std::string> wrap_text(std::string_view text,
                                   const std::function<bool(const std::string&)>& fits);

} // namespace tessarim
