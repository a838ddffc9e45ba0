#pragma once

#include "game/context.h"
#include "save/save_file.h"

namespace tessarim {

/// Draws one of the player's cards that the opponent has captured, and takes it from the save
/// file. This is the part of a lost offline match that cannot wait for the result screen, or
/// closing the game would undo the loss. Nothing is lost if no such card lies on the board.
std::optional<CardNumber> take_lost_card(Context& game, SaveFile& file);

/// Lays out the result of a lost match: offline the card that take_lost_card took, online a
/// lose_card_controller, which waits for the winner's pick.
void lose_card(Context& game, Instance& caller, std::optional<CardNumber> lost);

} // namespace tessarim
