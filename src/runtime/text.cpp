/*
 * Decodes and encodes UTF-8 and wraps text into lines. wrap_text cuts the text into words where
 * may_break allows it, then fills each line as far as the caller's `fits` permits. A Character
 * only views its bytes, so the text it came from must outlive it.
 */
#include "runtime/text.h"

#include <algorithm>
#include <array>
#include <bit>

namespace tessarim {
namespace {

/// The lowest character that takes 1, 2, 3 and 4 bytes.
constexpr std::array<char32_t, 4> first_of_size{0, 0x80, 0x800, 0x10000};

std::size_t encoded_size(char32_t code) {
    // Goes down from 4 bytes: U+3042 is below 0x10000 but not below 0x800, so it takes 3. The
    // entry 0 ends the loop.
    std::size_t size = first_of_size.size();
    while (code < first_of_size[size - 1]) --size;
    return size;
}

bool is_japanese(char32_t code) {
    return (code >= 0x3000 && code <= 0x9FFF) || (code >= 0xFF00 && code <= 0xFFEF);
}

bool may_break(char32_t before, char32_t after) {
    constexpr std::u32string_view never_first = U" !?:;*»、。！？：）」ーっゃゅょッャュョァィェォ";
    constexpr std::u32string_view never_last = U"*«（「";
    // A blank is in never_first, so a run of blanks stays whole at the end of the word before it.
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
    // For a line of blanks alone the search gives npos, and npos + 1 wraps to 0, which erases
    // everything.
    line.erase(line.find_last_not_of(' ') + 1);
    return line;
}

} // namespace

std::optional<Character> leading_character(std::string_view text) {
    if (text.empty()) return std::nullopt;
    const auto lead = static_cast<unsigned char>(text.front());
    if (lead < first_of_size[1]) return Character{lead, text.substr(0, 1)};
    // The leading one bits give the length: 0xE3 is 11100011, so 3 bytes. A single one marks a
    // continuation byte, which cannot begin a character.
    const auto size = static_cast<std::size_t>(std::countl_one(lead));
    if (size < 2 || size > first_of_size.size() || size > text.size()) return std::nullopt;

    char32_t code = lead & (0x7F >> size);
    for (const char byte : text.substr(1, size - 1)) {
        if ((byte & 0xC0) != 0x80) return std::nullopt;
        code = code << 6 | (byte & 0x3F);
    }
    const bool surrogate = code >= 0xD800 && code <= 0xDFFF;
    // The size check refuses overlong forms: 0xC0 0x80 decodes to 0, which takes 1 byte and not 2.
    if (encoded_size(code) != size || surrogate || code > 0x10FFFF) return std::nullopt;
    return Character{code, text.substr(0, size)};
}

std::vector<Character> characters_of(std::string_view text) {
    std::vector<Character> characters;
    while (!text.empty()) {
        characters.push_back(
            leading_character(text).value_or(Character{U'\uFFFD', text.substr(0, 1)}));
        text.remove_prefix(characters.back().bytes.size());
    }
    return characters;
}

std::string encode_utf8(std::u32string_view text) {
    constexpr std::array<char32_t, 4> lead_marks{0x00, 0xC0, 0xE0, 0xF0};
    std::string bytes;
    for (const char32_t code : text) {
        std::size_t rest = encoded_size(code) - 1;
        // U+3042 has a rest of 2, so the lead byte is 0xE0 | 3 = 0xE3, and the loop adds 0x81 and
        // 0x82.
        bytes += static_cast<char>(lead_marks[rest] | code >> 6 * rest);
        while (rest-- > 0) bytes += static_cast<char>(0x80 | (code >> 6 * rest & 0x3F));
    }
    return bytes;
}

std::vector<std::string> wrap_text(std::string_view text,
                                   const std::function<bool(const std::string&)>& fits) {
    std::vector<std::string> lines(1);
    const auto append = [&](const std::string& piece) {
        // An empty line takes its piece unasked, so a character wider than the line still gets a
        // place.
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
    // Trimmed only now, since blanks at the end of a line still count while another word may
    // follow them.
    std::ranges::transform(lines, lines.begin(), trimmed);
    return lines;
}

} // namespace tessarim
