#pragma once

#include <string_view>

#include "rules/card.h"

namespace tessarim {

using Level = Numbered<struct LevelTag, 1, 60>;
/// One of the twelve opponents of the levels; the number is also the card level that they play.
using Rival = Numbered<struct RivalTag, 1, 12>;
/// The challenge ladder has 20 steps; the last value means that it is finished.
using ChallengeStep = Numbered<struct ChallengeStepTag, 1, 21>;

constexpr int levels_per_rival = 5;
constexpr ChallengeStep ladder_finished{ChallengeStep::last};

constexpr Rival rival_of(Level level) {
    return Rival(level.offset() / levels_per_rival + 1);
}

/// The k-th level against a rival, k from 1 to 5.
constexpr Level level_against(Rival rival, int k) {
    return Level(rival.offset() * levels_per_rival + k);
}

constexpr Table<Rival, std::string_view> rival_names{{"grunn", "baldo", "temric", "mirelda",
                                                      "tavira", "tolmey", "dornet", "merrow",
                                                      "ismara", "varrek", "brannoc", "azrakel"}};

} // namespace tessarim
