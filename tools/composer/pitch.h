#pragma once

#include <cmath>
#include <cstddef>
#include <stdexcept>
#include <string_view>

namespace tessarim::composer {

/// A note of the equal-tempered scale, read from a name such as "D4" or "F#5". A misspelt name in
/// a constant table does not compile.
class Pitch {
public:
    constexpr Pitch(const char* spelling) {
        constexpr std::string_view letters = "C D EF G A B"; // Each stands at its semitone.
        const std::string_view name = spelling;
        const std::size_t letter = letters.find(name.front());
        const bool sharp = name.size() == 3 && name[1] == '#';
        const int octave = name.back() - '0';
        if (letter == letters.npos || name.size() != (sharp ? 3 : 2) || octave < 0 || octave > 9) {
            throw std::invalid_argument("not the name of a note");
        }
        semitones_above_a4_ = 12 * (octave - 4) + static_cast<int>(letter) + (sharp ? 1 : 0) - 9;
    }

    double hertz() const { return 440 * std::exp2(semitones_above_a4_ / 12.0); }

private:
    int semitones_above_a4_ = 0;
};

} // namespace tessarim::composer
