#pragma once

#include "game/context.h"

namespace tessarim {

using PickHandler = std::function<void(CardNumber)>;

/// Lays out the result of a won match: the opponent's five cards in a row, the captured ones in
/// blue, or after a challenge step its reward card alone. `on_pick` runs at most once, when the
/// player clicks a blue card.
void win_card(Context& game, const Instance& caller, PickHandler on_pick);

/// Lets the player click one of the blue cards, and then shows that one alone.
class WinCardController : public GameObject {
public:
    WinCardController(Context& game, PickHandler on_pick);

    /// Ends the choice: the other cards go, and this one moves to the middle.
    void keep_only(CardNumber card);

    Rect bounds() const override;
    void on_release() override;
    void on_step() override;
    void on_draw(Canvas& canvas) const override;

private:
    const Instance* blue_card_under_pointer() const;

    PickHandler on_pick_;
    InstanceId kept_ = InstanceId::none;
};

} // namespace tessarim
