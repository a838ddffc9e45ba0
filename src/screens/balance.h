/*
 * Draws a 206 by 64 panel at its position with the wallet's money centred in it, reading the
 * figure anew at each draw, so it needs no notice of a change.
 */
#pragma once

#include "game/widgets.h"

namespace tessarim {

/// balance_controller: the player's Marl.
class BalanceController : public GameObject {
public:
    using GameObject::GameObject;

    Rect bounds() const override { return Rect::at(position, {206, 64}); }
    void on_create() override { depth = depth_of::ornaments; }

    void on_draw(Canvas& canvas) const override {
        draw_panel(canvas, sprites(), bounds());
        draw_marl(canvas, game(), std::to_string(game().wallet.money), bounds().centre(),
                  font_figures);
    }
};

} // namespace tessarim
