/*
 * Cleans chat lines and room names. Each public function decodes bytes to code points, works on
 * those and encodes the result as UTF-8. The chat functions and clean_text share cleaned, while
 * normal_room_name filters by its own rules because it drops blanks altogether.
 */
#include "protocol/text.h"

#include <algorithm>
#include <span>

#include "protocol/utf8.h"

namespace tessarim::protocol {
namespace {

struct Range {
    char32_t first;
    char32_t last;

    constexpr bool holds(char32_t c) const { return c >= first && c <= last; }
};

constexpr Range controls[] = {
    {0x0000, 0x001F}, // C0
    {0x007F, 0x009F}, // delete and C1
    {0x061C, 0x061C}, // Arabic letter mark
    {0x200B, 0x200B}, // zero-width space
    {0x200E, 0x200F}, // direction marks
    {0x2028, 0x202E}, // line and paragraph separators, direction overrides
    {0x2060, 0x206F}, // invisible operators, direction isolates
    {0xFEFF, 0xFEFF}, // byte order mark
};

constexpr Range blanks[] = {{0x0020, 0x0020}, {0x00A0, 0x00A0}, {0x2000, 0x200A},
                            {0x202F, 0x202F}, {0x205F, 0x205F}, {0x3000, 0x3000}};

/// The twins of '!' to '~' that East Asian input methods type.
constexpr Range full_width{0xFF01, 0xFF5E};
// 0xFF01 - 0x21 is 0xFEE0, so '#' (0x23) maps to 0xFF03.
constexpr char32_t full_width_offset = full_width.first - U'!';

bool is_among(std::span<const Range> ranges, char32_t c) {
    return std::any_of(ranges.begin(), ranges.end(), [c](Range range) { return range.holds(c); });
}

std::u32string cleaned(std::u32string_view text, std::size_t max_length) {
    std::u32string line;
    for (const char32_t c : text) {
        // Only kept characters count towards the limit; dropped controls and blanks use up none of
        // it.
        if (line.size() == max_length) break;
        if (is_among(controls, c)) continue;
        // A long run of blanks would push what follows to the start of the next line.
        const bool blank = is_among(blanks, c);
        // The comparison is with the last kept character, so a control between two blanks does not
        // save the second. Blanks at the start go too.
        if (blank && (line.empty() || is_among(blanks, line.back()))) continue;
        line += c == U'#' ? c + full_width_offset : c;
    }
    // Runs are already cut to one, so at most one blank can be left at the end.
    if (!line.empty() && is_among(blanks, line.back())) line.pop_back();
    return line;
}

} // namespace

std::string clean_text(std::string_view text, std::size_t max_length) {
    return encode_utf8(cleaned(decode_utf8(text), max_length));
}

std::string prepare_chat(std::string_view typed) {
    constexpr Range like_lead_byte{0xC0, 0xFF};
    constexpr Range like_continuation_byte{0x80, 0xBF};
    constexpr char32_t unit_separator = 0x1F;

    std::u32string text;
    // Cleaning has to come before the separators go in, as it would drop them.
    for (const char32_t c : cleaned(decode_utf8(typed), max_chat_length)) {
        // "ß«" is DF AB, a valid two-byte sequence. Breaking the pair right after the lead is
        // enough for longer sequences too, since none can start at a continuation byte.
        if (!text.empty() && like_lead_byte.holds(text.back()) && like_continuation_byte.holds(c)) {
            text += unit_separator;
        }
        text += c;
    }
    return encode_utf8(text);
}

std::string decode_chat(std::string_view bytes) {
    constexpr char32_t first_beyond_latin_1 = 0x100;
    // url_encode sends "é" as the single byte E9, so a pair C3 A9 here stands for two characters.
    // The lower bound of 0x100 keeps them from being joined.
    return encode_utf8(cleaned(decode_utf8(bytes, first_beyond_latin_1), max_chat_length));
}

std::string normal_room_name(std::string_view typed) {
    std::u32string name;
    for (char32_t c : decode_utf8(typed)) {
        if (is_among(blanks, c) || is_among(controls, c)) continue;
        // Folding the width first lets the next step see ASCII: U+FF41 becomes 'a' and then 'A'.
        if (full_width.holds(c)) c -= full_width_offset;
        if (Range{U'a', U'z'}.holds(c)) c -= U'a' - U'A';
        name += c;
    }
    return encode_utf8(name);
}

} // namespace tessarim::protocol
