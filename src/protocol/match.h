#pragma once

#include <vector>

#include "protocol/role.h"
#include "protocol/token.h"
#include "rules/position.h"

namespace tessarim::protocol {

/// What was dealt at the start of a match, and every move since.
struct Match {
    Receipt receipt;
    /// Both are complete.
    PerRole<Deck> decks;
    Table<Field, Element> field_el;
    Role begins = Role::host;
    /// The card of its deck that a seat loses if it forfeits.
    PerRole<CardIndex> stakes;
    std::vector<Move> moves;

    /// Who makes the move of that place in the list, counted from 0.
    Role mover(std::size_t move) const { return move % 2 == 0 ? begins : other(begins); }
    Role to_move() const { return mover(moves.size()); }
    bool is_played_out() const { return moves.size() == Field::count; }

    bool operator==(const Match&) const = default;
};

/// Whether the rules allow each move in its turn. The functions below rely on it.
bool is_legal(const Match& match);

/// The position before the first move, with `seat` as Owner::player.
Position opening_position(const Match& match, Role seat);
/// The position after the last move, with `seat` as Owner::player.
Position present_position(const Match& match, Role seat);

/// The seat with the higher score; none while they are level.
std::optional<Role> leader(const Match& match);
/// The cards that the other seat placed and `seat` now holds: those that a winner may pick.
std::vector<CardIndex> captured_by(const Match& match, Role seat);

} // namespace tessarim::protocol
