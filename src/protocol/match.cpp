/*
 * Answers questions about a match by replaying its move list from the deal, since no board is kept
 * in the match itself. opening_position builds the start, and the other functions step it forward
 * with after. The seat passed in decides whose cards count as Owner::player.
 */
#include "protocol/match.h"

namespace tessarim::protocol {

bool is_legal(const Match& match) {
    Position position = opening_position(match, Role::host);
    for (const Move move : match.moves) {
        if (!position.allows(move)) return false;
        position = position.after(move);
    }
    return true;
}

Position opening_position(const Match& match, Role seat) {
    Position position;
    position.board.field_el = match.field_el;
    position.player_hand = hand_of(match.decks[seat]);
    position.opponent_hand = hand_of(match.decks[other(seat)]);
    // Sides are relative to `seat`: if the client begins, the client's view starts with
    // Owner::player and the host's with Owner::opponent.
    position.side = match.begins == seat ? Owner::player : Owner::opponent;
    return position;
}

Position present_position(const Match& match, Role seat) {
    Position position = opening_position(match, seat);
    for (const Move move : match.moves) position = position.after(move);
    return position;
}

std::optional<Role> leader(const Match& match) {
    const Owner owner = present_position(match, Role::host).leader();
    if (owner == Owner::none) return std::nullopt;
    return owner == Owner::player ? Role::host : Role::client;
}

std::vector<CardIndex> captured_by(const Match& match, Role seat) {
    const Board board = present_position(match, seat).board;
    std::vector<CardIndex> cards;
    // A legal match uses no field twice, so the card of move i still lies on its field and only
    // its owner can have changed.
    for (std::size_t i = 0; i < match.moves.size(); ++i) {
        const auto [card, field] = match.moves[i];
        if (match.mover(i) != seat && board.field[field] == Owner::player) cards.push_back(card);
    }
    return cards;
}

} // namespace tessarim::protocol
