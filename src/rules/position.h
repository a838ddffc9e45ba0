#pragma once

#include "rules/board.h"

namespace tessarim {

/// The cards that a side has yet to play; a played card leaves its slot empty.
using Hand = Table<HandSlot, std::optional<CardIndex>>;

Hand hand_of(const Deck& deck);
int cards_in(const Hand& hand);

struct Move {
    CardIndex card;
    Field field;

    bool operator==(const Move&) const = default;
};

/// Everything that decides how a match can go on.
struct Position {
    Board board;
    Hand player_hand;
    Hand opponent_hand;
    /// Whose turn it is.
    Owner side = Owner::player;

    const Hand& hand(Owner owner) const {
        return owner == Owner::player ? player_hand : opponent_hand;
    }

    /// Whether the side to move holds the card and the field is free.
    bool allows(Move move) const;
    /// Makes an allowed move: places the card, takes it out of the hand and passes the turn.
    Placement play(Move move);
    /// The position after an allowed move.
    Position after(Move move) const;

    /// The cards of a side on the board and in its hand.
    int score(Owner owner) const { return board.count(owner) + cards_in(hand(owner)); }
    /// The side with the higher score; none while they are level.
    Owner leader() const;
};

} // namespace tessarim
