/*
 * Carries a match forward: a deck becomes a hand, a move updates board, hand and turn together,
 * and the leader is computed from that state rather than stored.
 */
#include "rules/position.h"

#include <algorithm>

namespace tessarim {

Hand hand_of(const Deck& deck) {
    Hand hand;
    for (const DeckSlot slot : DeckSlot::all()) {
        if (deck[slot]) hand[HandSlot(slot.value())] = index_of(*deck[slot]);
    }
    return hand;
}

int cards_in(const Hand& hand) {
    return static_cast<int>(std::ranges::count_if(hand, [](auto card) { return !!card; }));
}

bool Position::allows(Move move) const {
    const Hand& cards = hand(side);
    return board.is_free(move.field) &&
           std::find(cards.begin(), cards.end(), move.card) != cards.end();
}

Placement Position::play(Move move) {
    assert(allows(move));
    Placement placement = place(board, side, move.card, move.field);
    board = placement.board;
    Hand& cards = side == Owner::player ? player_hand : opponent_hand;
    // Empties the first slot with this card, so a second copy stays in the hand. `allows`
    // guarantees a match.
    std::find(cards.begin(), cards.end(), move.card)->reset();
    // Passes the turn last, because the placement and the choice of hand above both read `side`.
    side = rival_of(side);
    return placement;
}

Position Position::after(Move move) const {
    Position next = *this;
    next.play(move);
    return next;
}

Owner Position::leader() const {
    const int lead = score(Owner::player) - score(Owner::opponent);
    if (lead == 0) return Owner::none;
    return lead > 0 ? Owner::player : Owner::opponent;
}

} // namespace tessarim
