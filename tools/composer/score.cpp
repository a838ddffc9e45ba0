/*
 * Holds the music as constant tables and joins them into one list of bars. A line is four bars,
 * each a chord with six steps of melody, and the form sets eight lines in playing order. That
 * makes 32 bars, or 64 seconds at two seconds a bar.
 */
#include "score.h"

// The mode is D Mixolydian: major, but with a lowered seventh that never presses for an ending.
namespace tessarim::composer {
namespace {

using Line = std::array<Bar, 4>;

// Holds the note before it: in the theme's first bar A4 and D5 last two steps each, E5 and F#5
// one. A hold cannot cross into the next bar, so every bar here opens with a note.
constexpr std::nullopt_t _ = std::nullopt;

// clang-format off
constexpr Chord d_major{"D3", "A3",  "D4", "F#4"};
// The order within a chord is heard, as the arpeggio plucks by index: here E3, G3, B3, E4, B3.
constexpr Chord e_minor{"E3", "G3",  "B3", "E4"};
constexpr Chord g_major{"G2", "G3",  "B3", "D4"};
constexpr Chord a_minor{"A2", "A3",  "C4", "E4"};
constexpr Chord b_minor{"B2", "F#3", "B3", "D4"};
constexpr Chord c_major{"C3", "G3",  "C4", "E4"};

constexpr Line theme{{
    {d_major, {"A4",  _, "D5",  _,    "E5",  "F#5"}},
    {c_major, {"E5",  _, _,     "D5", "C5",  _}},
    {g_major, {"B4",  _, "D5",  _,    "G4",  "B4"}},
    {d_major, {"A4",  _, _,     _,    _,     _}},
}};

constexpr Line question{{
    {b_minor, {"F#4", _, "B4",  _,    "D5",  "E5"}},
    {g_major, {"D5",  _, _,     "B4", "G4",  _}},
    {a_minor, {"A4",  _, "C5",  _,    "B4",  "A4"}},
    {c_major, {"G4",  _, _,     _,    _,     _}},
}};

constexpr Line answer{{
    {e_minor, {"B4",  _, "E5",  _,    "G5",  "F#5"}},
    {c_major, {"E5",  _, _,     "D5", "C5",  _}},
    {a_minor, {"A4",  _, "C5",  _,    "E5",  _}},
    {d_major, {"D5",  _, _,     _,    _,     _}},
}};

constexpr Line climb{{
    {g_major, {"G5",  _, _,     _,    "F#5", "G5"}},
    {d_major, {"A5",  _, "F#5", _,    "D5",  _}},
    {e_minor, {"E5",  _, _,     _,    "D5",  "E5"}},
    {b_minor, {"F#5", _, "D5",  _,    "B4",  _}},
}};

constexpr Line descent{{
    {c_major, {"C5",  _, "E5",  _,    "G5",  "A5"}},
    {g_major, {"G5",  _, _,     "D5", "B4",  _}},
    {a_minor, {"C5",  _, _,     "B4", "A4",  "B4"}},
    {c_major, {"C5",  _, _,     _,    "G4",  _}},
}};

// Comes to rest on D over D major, the chord on which the theme opens, so the loop can start again
// without a jolt.
constexpr Line farewell{{
    {e_minor, {"G4",  _, "B4",  _,    "E5",  "D5"}},
    {g_major, {"B4",  _, _,     "A4", "G4",  _}},
    {c_major, {"E4",  _, "G4",  _,    "C5",  _}},
    {d_major, {"D5",  _, _,     _,    _,     _}},
}};

constexpr std::array form{
    theme, question, // A
    theme, answer,   // A
    climb, descent,  // B
    theme, farewell, // A
};
// clang-format on

} // namespace

std::vector<Bar> score() {
    std::vector<Bar> bars;
    for (const Line& line : form) bars.insert(bars.end(), line.begin(), line.end());
    return bars;
}

} // namespace tessarim::composer
