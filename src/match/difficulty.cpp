#include "match/difficulty.h"

namespace tessarim {
namespace {

// The figures are how often the benchmark's player wins. The settings do not rise evenly, because
// the cards of some levels and steps favour one side far more than others. Odd depths above 1 are
// left out: a search that ends on its own move overrates it.

// clang-format off
/// At a rival's third level.
constexpr Table<Rival, Strength> rivals{{{
    {1, 44}, // 79 %
    {1, 16}, // 77 %
    {1, 5},  // 73 %
    {2, 39}, // 69 %
    {2, 30}, // 64 %
    {2, 36}, // 58 %
    {2, 21}, // 52 %
    {2, 12}, // 47 %
    {4, 21}, // 42 %
    {4, 16}, // 36 %
    {4, 9},  // 30 %
    {6, 10}, // 23 %
}}};

constexpr Strength steps[] = {
    {1, 42}, {1, 45}, {2, 43}, {2, 26}, {1, 14}, // from 69 % to 54 %
    {2, 25}, {2, 45}, {2, 39}, {2, 48}, {2, 40}, // to 50 %
    {2, 3},  {2, 35}, {2, 38}, {2, 41}, {2, 24}, // to 47 %
    {2, 19}, {4, 0},  {2, 14}, {1, 25}, {1, 45}, // to 45 %, then 35 % and 20 %
};
// clang-format on
static_assert(std::ssize(steps) == ladder_finished.offset());

/// Each of a rival's five levels is this much less careless than the one before.
constexpr int percent_per_level = 2;

} // namespace

Strength strength_of(Level level) {
    Strength strength = rivals[rival_of(level)];
    strength.careless_percent -=
        percent_per_level * (level.value() - level_against(rival_of(level), 3).value());
    return strength;
}

Strength strength_of(ChallengeStep step) {
    assert(step != ladder_finished);
    return steps[step.offset()];
}

} // namespace tessarim
