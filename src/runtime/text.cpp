#include "runtime/text.h"

#include <algorithm>
#include <bit>

namespace tessarim {
namespace {

Character first_character(std::string_view text) {
    const auto lead = static_cast<unsigned char>(text.front());
    const auto length = static_cast<std::size_t>(std::countl_one(lead));
    const Character broken{U'\uFFFD', text.substr(0, 1)};
    if (length == 0) return {lead, text.substr(0, 1)};
    if (length == 1 || length > 4 || length > text.size()) return broken;

    char32_t code = lead & (0x7F >> length);
    for (const char byte : text.substr(1, length - 1)) {
        if ((byte & 0xC0) != 0x80) return broken;
        code = code << 6 | (byte & 0x3F);
    }
    return {code, text.substr(0, length)};
}

bool is_japanese(char32_t code) {
    return (code >= 0x3000 && code <= 0x9FFF) || (code >= 0xFF00 && code <= 0xFFEF);
}

bool may_break(char32_t before, char32_t after) {
    constexpr std::u32string_view never_first = U" !?:;*»、。！？：）」ーっゃゅょッャュョァィェォ";
    constexpr std::u32string_view never_last = U"*«（「";
    if (never_first.find(after) != never_first.npos) return false;
    if (never_last.find(before) != never_last.npos) return false;
    return before == U' ' || is_japanese(before) || is_japanese(after);
}

/// The pieces between the places where a line may end.
std::vector<std::string> words_of(std::string_view text) {
    std::vector<std::string> words;
    char32_t before = 0;
    for (const Character& character : characters_of(text)) {
        if (words.empty() || may_break(before, character.code)) words.emplace_back();
        words.back() += character.bytes;
        before = character.code;
    }
    return words;
}

std::string trimmed(std::string line) {
    line.erase(line.find_last_not_of(' ') + 1);
    return line;
}

} // namespace

std::vector<Character> characters_of(std::string_view text) {
    std::vector<Character> characters;
    while (!text.empty()) {
        characters.push_back(first_character(text));
        text.remove_prefix(characters.back().bytes.size());
    }
    return characters;
}

std::vector<std::string> wrap_text(std::string_view text,
                                   const std::function<bool(const std::string&)>& fits) {
    std::vector<std::string> lines(1);
    const auto append = [&](const std::string& piece) {
        if (!lines.back().empty() && !fits(trimmed(lines.back() + piece))) lines.emplace_back();
        lines.back() += piece;
    };
    for (const std::string& word : words_of(text)) {
        if (fits(trimmed(word))) {
            append(word);
        } else {
            for (const Character& character : characters_of(word))
                append(std::string(character.bytes));
        }
    }
    std::ranges::transform(lines, lines.begin(), trimmed);
    return lines;
}

} // namespace tessarim
