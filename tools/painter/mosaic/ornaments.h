#pragma once

#include "painter/mosaic/mason.h"

namespace tessarim::painter {

/// A shape in one colour with a dark rim `rim` wide around it.
void paint_rimmed(Canvas& canvas, const Shape& shape, Colour colour, double rim);
/// Like paint_rimmed, but shaded like metal.
void paint_embossed(Canvas& canvas, const Shape& shape, Colour metal, double rim);
/// A shape of small tiles with a bright edge and a dark rim.
void paint_inlaid(Canvas& canvas, const Shape& shape, Colour metal, double tile, double rim);
/// A cut stone in a gold setting.
void paint_gem(Canvas& canvas, Point centre, double radius, Colour colour);
/// Calm tiles of `field` in a border of `metal`, fit to carry white text.
void paint_plate(Canvas& canvas, const Contour& edge, Colour field, Colour metal, double border);
/// Light or shade that spreads from the shape's edge to both sides.
void paint_glow(Canvas& canvas, const Shape& shape, Colour colour, double reach);

} // namespace tessarim::painter
