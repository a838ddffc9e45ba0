#pragma once

#include "game/context.h"
#include "rules/position.h"

namespace tessarim {

/// A blue card, wherever it stands: obj_c1 to obj_c140 are all of this class.
class PlayerCard : public GameObject {
public:
    using GameObject::GameObject;

    void on_create() override;
    void on_step() override;
    void on_press() override;
    void on_release() override;
    void on_reply(const HttpReply& reply) override;

private:
    CardNumber number() const { return CardNumber(object().member); }
    CardGlobals& cards() const { return game().cards; }
    const Sprites::Faces& faces() const { return sprites().c[number()]; }
    Point strip_place() const;

    PlayerCard& top_copy_under_pointer();
    /// The copy that the last press took up, whether or not it is still held.
    PlayerCard* taken_copy() const;
    void take_up();
    bool is_held() const;
    void follow_pointer();

    void step_on_deck_menu();
    void leave_deck_slot();
    void snap_into_deck_slot();
    void drop_on_deck_menu();

    void drop_in_match();
    /// Stands the card on the move's field and gives the move to the match; false if the match
    /// refuses it.
    bool hand_over(Move move);

    void buy();

    /// The request that reported this card's move in an online match, and the reply to it.
    RequestId set_step_ = RequestId::none;
    std::string r_str_;
};

/// The card that the player is dragging, if any.
const Instance* held_card(const Context& game);

} // namespace tessarim
