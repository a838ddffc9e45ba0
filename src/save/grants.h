#pragma once

#include "game/context.h"
#include "save/save_file.h"

// The reward grants. Each works within its caller's opening of the save file, so that a grant
// and the note of what earned it reach the disk together or not at all.

namespace tessarim {

/// Grants 500 Marl, and returns that amount.
int buy_1(Context& game, SaveFile& file);
/// Grants 5000 Marl, and returns that amount.
int buy_3(Context& game, SaveFile& file);

/// Draws one card and a bonus, which it leaves in up_money.
CardNumber buy_2(Context& game, SaveFile& file);
/// Draws five cards.
std::vector<CardNumber> buy_4(Context& game, SaveFile& file);

/// The card level that a roll from 1 to 100 gives in a draw.
CardLevel card_level_of_roll(Draw draw, int roll);

} // namespace tessarim
