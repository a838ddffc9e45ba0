/*
 * Two short effects that count their own frames and then destroy themselves: a card turning over
 * on its field, and a banner that fades in and out.
 */
#include "cards/effects.h"

#include <algorithm>
#include <numbers>

namespace tessarim {
namespace {

/// As long as the new card takes to fade in.
constexpr int flip_frames = 20;

constexpr int banner_frames = 60;
constexpr double banner_fade_frames = 10;

} // namespace

// Reads the board once, so the move must already be applied: the field's owner is then the captor.
FlipAnimation::FlipAnimation(Context& game, Field field)
    : GameObject(game),
      card_(number_of(game.match.position.board.field_card[field])),
      captor_(game.match.position.board.field[field]) {
    depth = depth_of::flips;
}

void FlipAnimation::on_step() {
    if (++age_ >= flip_frames) destroy();
}

void FlipAnimation::on_draw(Canvas& canvas) const {
    // Paints the piece of board under the card first, which covers the new instance while the
    // turning card is narrow.
    canvas.part(sprites().board, Rect::at(position - board_place, card_size), bounds());

    // Half a turn over 20 frames. At age 10 the cosine is 0 and the sine 1, so the card is edge-on
    // and 1.12 times its length.
    const double angle = std::numbers::pi * age_ / flip_frames;
    const double turned = std::abs(std::cos(angle));
    const double lifted = 1 + 0.12 * std::sin(angle);
    const Size size = object() == obj_back_change
                          ? Size{card_size.w * turned, card_size.h * lifted}
                          : Size{card_size.w * lifted, card_size.h * turned};
    // The colour changes at age 10, when the card has no width to show it.
    const Owner shown = 2 * age_ < flip_frames ? rival_of(captor_) : captor_;
    canvas.stretched(sprites().face(card_, shown), Rect::around(bounds().centre(), size));
}

BonusBanner::BonusBanner(Context& game, Sprite picture) : Ornament(game, picture) {
    depth = depth_of::banners;
}

void BonusBanner::on_step() {
    if (++age_ >= banner_frames) destroy();
    // Rises over the first 10 frames and falls over the last 10: 0.5 at age 5, 1 at age 30, 0.3 at
    // age 57.
    alpha = std::min(1.0, std::min(age_, banner_frames - age_) / banner_fade_frames);
}

} // namespace tessarim
