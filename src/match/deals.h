#pragma once

#include "game/context.h"
#include "rules/position.h"
#include "save/collection.h"

// The hands of the three kinds of match against the computer.

namespace tessarim {

struct Deal {
    /// The player's cards.
    Deck set;
    Hand comp_c;
    int level_number = 0;
};

/// Five different cards of one card level.
Deck draw_deck(CardLevel level, Random& random);

Deal deal_level(Level level, const Deck& deck, Random& random);
/// Five of the copies against a hand of like strength; nothing if there are fewer than five.
std::optional<Deal> deal_random_battle(Copies owned, Random& random);

/// The deck that a step lends the player; `step` is below ladder_finished.
Deck lent_deck(ChallengeStep step);
CardNumber reward_card(ChallengeStep step);
/// The hand slot in which the computer holds a step's reward card.
constexpr HandSlot reward_slot{3};
Deal deal_challenge(ChallengeStep step, Random& random);

/// Writes the deal to the shared variables and enters the match room.
void start_match(Context& game, const Deal& deal);

} // namespace tessarim
