#pragma once

#include "game/progress.h"
#include "match/computer_player.h"

namespace tessarim {

// Tuned with the difficulty benchmark; run it again after any change.
Strength strength_of(Level level);
Strength strength_of(ChallengeStep step);
constexpr Strength random_battle_strength{2, 25};

} // namespace tessarim
