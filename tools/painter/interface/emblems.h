#pragma once

#include "painter/drawing/fonts.h"

namespace tessarim::painter {

/// The game's name in its own letters.
void paint_logo(Canvas& canvas);
/// The fan of cards behind the name.
void paint_logo_emblem(Canvas& canvas, const Fonts& fonts);
void paint_icon(Canvas& canvas);
void paint_coin(Canvas& canvas);
void paint_coin_heap(Canvas& canvas);

} // namespace tessarim::painter
