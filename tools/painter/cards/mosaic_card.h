#pragma once

#include "painter/cards/layout.h"
#include "painter/drawing/fonts.h"

namespace tessarim::painter {

/// `subject` is the card's mosaic subject, which both owners' faces share.
void paint_mosaic_card(Canvas& canvas, const Fonts& fonts, CardNumber card, Owner owner,
                       const Canvas& subject);
void paint_card_back(Canvas& canvas);

} // namespace tessarim::painter
