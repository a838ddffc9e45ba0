#pragma once

#include <array>

#include "runtime/picture.h"

// The game's colours and fonts.

namespace tessarim {

namespace color {
constexpr Color white{255, 255, 255};
constexpr Color black{0, 0, 0};
constexpr Color gold{255, 208, 102};
constexpr Color parchment{244, 236, 214};
constexpr Color muted{184, 190, 208};
constexpr Color warning{255, 128, 112};
constexpr Color card_blue{48, 128, 224};
constexpr Color green{0, 128, 0};
} // namespace color

namespace face {
constexpr std::string_view narrow = "Roboto Condensed:regular";
constexpr std::string_view narrow_bold = "Roboto Condensed:bold";
constexpr std::string_view japanese = "Noto Sans CJK JP:regular";
constexpr std::string_view japanese_bold = "Noto Sans CJK JP:bold";
constexpr std::string_view korean = "Noto Sans CJK KR:regular";
constexpr std::string_view korean_bold = "Noto Sans CJK KR:bold";

/// In the order in which they stand in for each other's missing glyphs.
inline constexpr std::array all{narrow, japanese, korean, narrow_bold, japanese_bold, korean_bold};
} // namespace face

// Japanese and Korean glyphs fill their square, so a smaller size looks as large as Latin capitals.
constexpr Font font_orvanel_20{face::narrow_bold, 20, 24};
constexpr Font font_orvanel_40{face::narrow_bold, 40, 47};
constexpr Font font_noto_20_jp{face::japanese_bold, 19, 24};
constexpr Font font_noto_40_jp{face::japanese_bold, 33, 47};
constexpr Font font_noto_20_ko{face::korean_bold, 19, 24};
constexpr Font font_noto_40_ko{face::korean_bold, 33, 47};
constexpr Font font_online_40{face::narrow_bold, 40, 47};
/// For what players and servers write, in any script.
constexpr Font font_noto_15{face::japanese, 18, 25};

// For digits, which are the same in every language.
constexpr Font font_figures{face::narrow_bold, 28, 33};
constexpr Font font_figures_large{face::narrow_bold, 56, 66};

struct LanguageFonts {
    Font small;
    Font medium;
    Font large;
    /// For sentences.
    Font body;
    Font room_id;
};

constexpr LanguageFonts fonts_for(std::string_view lang) {
    if (lang == "ja") {
        return {font_noto_20_jp,
                {face::japanese_bold, 25, 33},
                font_noto_40_jp,
                {face::japanese, 22, 32},
                font_noto_40_jp};
    }
    if (lang == "ko") {
        return {font_noto_20_ko,
                {face::korean_bold, 25, 33},
                font_noto_40_ko,
                {face::korean, 22, 32},
                font_noto_40_ko};
    }
    return {font_orvanel_20, font_figures, font_orvanel_40, {face::narrow, 25, 32}, font_online_40};
}

} // namespace tessarim
