#pragma once

#include "game/context.h"

// What a match shows besides the cards.

namespace tessarim {

/// Each hand lies in two columns of three places; the sixth holds portrait and score.
Point hand_place(Owner side, HandSlot slot);

/// Adds the background, the board, the portraits and scores, the turn arrow and the element marks.
/// The title stands above the player's hand.
void lay_table(Context& game, std::string title);

} // namespace tessarim
