#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace tessarim {

struct Character {
    char32_t code = 0;
    std::string_view bytes;
};

/// Splits UTF-8 text. A byte that begins no whole character counts as U+FFFD.
std::vector<Character> characters_of(std::string_view text);

/// Breaks a text into lines for which `fits` holds: at blanks, between Japanese characters, and
/// inside a word only when it is longer than a line.
std::vector<std::string> wrap_text(std::string_view text,
                                   const std::function<bool(const std::string&)>& fits);

} // namespace tessarim
