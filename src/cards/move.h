#pragma once

#include "game/context.h"
#include "rules/position.h"

namespace tessarim {

/// The match that is being played, as the player's cards see it. Every move goes to it, whichever
/// side makes it; it checks the move, applies it to the match's state and shows what changed.
class MatchTable {
public:
    /// Applies the move if it is the player's turn, the card is in the player's hand and the field
    /// is free; says whether it did.
    virtual bool take_players_move(Move move) = 0;

protected:
    ~MatchTable() = default;
};

/// The match in the room; none outside a match.
MatchTable* running_match(const Context& game);

/// Shows a move that has just changed the match's state: the captured cards turn over, a Plus or
/// Same is announced, the turn arrow moves and the move's sound plays. The card's own instance
/// must already stand on the field.
void show_move(Context& game, Owner mover, const Placement& placement);

/// Sends the player's move to the game server.
RequestId report_move(Context& game, Move move);

} // namespace tessarim
