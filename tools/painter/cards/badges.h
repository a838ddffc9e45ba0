#pragma once

#include "painter/drawing/canvas.h"
#include "rules/card.h"

namespace tessarim::painter {

/// The badge of an element, `size` wide and high. Element::none has no badge.
void paint_badge(Canvas& canvas, Element element, Point centre, double size);

} // namespace tessarim::painter
