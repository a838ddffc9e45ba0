#pragma once

#include "painter/drawing/fonts.h"
#include "rules/card.h"

namespace tessarim::painter {

/// The subject of a card as the emoji font shows it.
Canvas flat_subject(const Fonts& fonts, CardNumber card);
/// The subject of a card in tiles, with a dark rim that parts it from any ground.
Canvas mosaic_subject(const Fonts& fonts, CardNumber card);

} // namespace tessarim::painter
