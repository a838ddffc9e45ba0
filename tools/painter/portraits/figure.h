#pragma once

#include "painter/drawing/canvas.h"
#include "painter/portraits/characters.h"

namespace tessarim::painter {

/// Paints a character's bust in smooth colours, with the point between its eyes at `origin`.
void paint_figure(Canvas& canvas, const Character& character, Point origin, double scale);

} // namespace tessarim::painter
