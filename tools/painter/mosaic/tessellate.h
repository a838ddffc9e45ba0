#pragma once

#include "painter/drawing/canvas.h"

namespace tessarim::painter {

/// A picture to be tessellated has this density, and is smoothed when it is drawn at a lower one.
constexpr double sketch_density = 3;

/// Rebuilds a picture from tiles about `tile` logical pixels wide, cut to follow its forms.
void tessellate(Canvas& sketch, double tile);

} // namespace tessarim::painter
