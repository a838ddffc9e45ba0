#pragma once

#include "painter/drawing/fonts.h"

namespace tessarim::painter {

// What lies on the table during a match, besides the cards.

void paint_board(Canvas& canvas);
void paint_card_place(Canvas& canvas);
void paint_field_glow(Canvas& canvas);
void paint_turn_arrow(Canvas& canvas);
/// What an element does to a card's values. The two differ in lightness as well as in hue.
void paint_mark_plus(Canvas& canvas, const Fonts& fonts);
void paint_mark_minus(Canvas& canvas, const Fonts& fonts);

} // namespace tessarim::painter
