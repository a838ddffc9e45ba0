#pragma once

#include "painter/cards/layout.h"
#include "painter/drawing/fonts.h"

namespace tessarim::painter {

/// A face in flat colours, like a printed playing card.
void paint_classic_card(Canvas& canvas, const Fonts& fonts, CardNumber card, Owner owner);

} // namespace tessarim::painter
