#pragma once

#include "game/widgets.h"

namespace tessarim {

/// obj_back_change and obj_back_changev: a captured card turning over, about its upright or its
/// level axis. It hides the field while the card's new instance fades in beneath it.
class FlipAnimation : public GameObject {
public:
    FlipAnimation(Context& game, Field field);

    Rect bounds() const override { return Rect::at(position, card_size); }
    void on_step() override;
    void on_draw(Canvas& canvas) const override;

private:
    CardNumber card_;
    Owner captor_;
    int age_ = 0;
};

/// obj_plus and obj_same: the name of the rule that has just captured a pair.
class BonusBanner : public Ornament {
public:
    BonusBanner(Context& game, Sprite picture);

    void on_step() override;

private:
    int age_ = 0;
};

} // namespace tessarim
