#pragma once

#include <array>
#include <optional>
#include <vector>

#include "pitch.h"

namespace tessarim::composer {

/// Three beats to the bar at 90 a minute, each of two steps.
inline constexpr std::size_t steps_per_bar = 6;
inline constexpr double step_seconds = 1.0 / 3;
inline constexpr double bar_seconds = steps_per_bar * step_seconds;

/// Four notes from the bass upwards.
using Chord = std::array<Pitch, 4>;

struct Bar {
    Chord chord;
    std::array<std::optional<Pitch>, steps_per_bar> melody; ///< An empty step holds the last note.
};

/// The music from its first bar to its last, which leads back into the first.
std::vector<Bar> score();

} // namespace tessarim::composer
