#pragma once

#include "game/context.h"
#include "rules/position.h"

namespace tessarim {

/// The one way in which a card reaches the board, whoever plays it: the side to move places it
/// with these sides, captured cards flip, the scores follow and the turn passes.
/// The card's own instance must already stand on the field.
void make_move(Context& game, Move move, Sides sides);

/// Gives a side the turn, and moves the arrow that shows it.
void give_turn(Context& game, Owner side);

/// Sends the player's move to the game server.
RequestId report_move(Context& game, Move move);

} // namespace tessarim
