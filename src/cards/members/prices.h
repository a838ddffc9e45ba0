#pragma once

#include "rules/card.h"

namespace tessarim {

/// What one copy costs in the shop, in Marl. The player cards differ in nothing else.
constexpr int price_of(CardNumber card) {
    constexpr CardNumber first_ladder_reward{121};
    if (card < first_ladder_reward) return 100 * level_of(card).value();

    constexpr int ladder_rewards[] = {
        600,  600,  800,  800,  1000, 1000, 1200, 1200, 1400, 1400,  // cards 121 to 130
        1600, 1600, 1800, 1800, 2000, 2000, 2200, 2200, 2400, 10000, // cards 131 to 140
    };
    return ladder_rewards[card.value() - first_ladder_reward.value()];
}

} // namespace tessarim
