#pragma once

#include "game/context.h"
#include "protocol/room.h"

namespace tessarim {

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
