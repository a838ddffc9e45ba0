#pragma once

#include "painter/drawing/canvas.h"

namespace tessarim::painter {

/// A dusk sun over mountains; the logo stands before the sun.
void paint_menu_background(Canvas& canvas);
void paint_match_background(Canvas& canvas);
void paint_hall_background(Canvas& canvas);

} // namespace tessarim::painter
