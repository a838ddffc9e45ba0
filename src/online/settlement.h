#pragma once

#include "game/context.h"
#include "protocol/room.h"
#include "save/stakes.h"

namespace tessarim {

/// What the match may yet bring `seat`, by the moves that are known: either stake by a forfeit,
/// and if the board is full or the last move can only be the other's, a card that its winner
/// holds at the end.
Prospects prospects_of(protocol::Match match, protocol::Role seat);
/// What a match may bring `seat` however it goes on: a card of the other's deck, or of its own.
Prospects any_card_of(const protocol::Match& match, protocol::Role seat);
/// Whether the result, which may be none, moves only a card that the prospects allow. Without
/// prospects, as in a claim of an earlier version, any result is taken.
bool is_possible(const std::optional<Prospects>& prospects, protocol::Role seat,
                 const std::optional<protocol::Result>& result);

/// Closes the save file's note of an online match and, if the result names a card, gives it to the
/// player or takes it, all in one write. False if that could not be stored.
bool settle(Context& game, protocol::Role seat, const std::optional<protocol::Result>& result);

/// lose_card_controller: the result screen of a lost online match.
class LoseCardController : public GameObject {
public:
    using GameObject::GameObject;

    /// Shows a card face down while the winner chooses.
    void on_create() override;
    /// Shows the card that the winner has, and empties its deck slot.
    void give_up(protocol::Role seat, const protocol::Result& result);
};

} // namespace tessarim
