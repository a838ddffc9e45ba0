/*
 * Builds ornaments by painting from back to front, each step hiding part of the one before. An
 * outline covers both sides of an edge, so a rim is drawn at twice its width and the fill that
 * follows hides the inner half. The pieces build on each other: a plate begins as a rimmed shape,
 * a gem as an embossed one.
 */
#include "painter/mosaic/ornaments.h"

#include "painter/palette.h"

namespace tessarim::painter {
namespace {

constexpr double plate_tile = 7;

} // namespace

void paint_rimmed(Canvas& canvas, const Shape& shape, Colour colour, double rim) {
    canvas.outline(shape, ink, 2 * rim);
    canvas.fill(shape, colour);
}

void paint_embossed(Canvas& canvas, const Shape& shape, Colour metal, double rim) {
    canvas.outline(shape, ink, 2 * rim);
    canvas.fill(shape, mix(metal, white, 0.5), lit(metal, 0.85));
}

void paint_inlaid(Canvas& canvas, const Shape& shape, Colour metal, double tile, double rim) {
    const Colour bright = mix(metal, ivory, 0.7);
    const Colour deep{metal.r * 0.95, metal.g * 0.8, metal.b * 0.6};
    canvas.outline(shape, ink, 2 * rim);
    Mason(canvas, {0.1, 0.5}).courses(shape, tile, vertical(shape.bounds(), bright, deep));
    canvas.outline(shape, bright, tile / 5);
}

void paint_gem(Canvas& canvas, Point centre, double radius, Colour colour) {
    // One light for each triangle of the four-cornered stone, so the two counts must stay equal.
    constexpr double facet_lights[] = {1.05, 0.6, 0.85, 1.4};
    paint_embossed(canvas, polygon(centre, radius, 4), gold, 1);
    const Contour stone = polygon(centre, radius * 0.72, 4);
    canvas.outline(stone, ink, 1);
    for (std::size_t i = 0; i < stone.size(); ++i) {
        canvas.fill(Contour{centre, stone[i], stone[(i + 1) % stone.size()]},
                    lit(colour, facet_lights[i]));
    }
    canvas.fill(polygon(centre, radius * 0.28, 4), mix(colour, white, 0.55));
}

void paint_plate(Canvas& canvas, const Contour& edge, Colour field, Colour metal, double border) {
    const Contour inner = inset(edge, border);
    paint_rimmed(canvas, edge, ink, 1.2);
    Mason(canvas, calm_finish)
        .courses(inner, plate_tile, vertical(Shape(inner).bounds(), field, lit(field, 0.55)));
    canvas.outline(inner, faded(ink, 0.7), 2.5);
    // The row is as wide as the inset, so it fills the gap around the field and covers the outer
    // half of the line just drawn.
    Mason(canvas).border(edge, border, polished(metal));
}

void paint_glow(Canvas& canvas, const Shape& shape, Colour colour, double reach) {
    constexpr int layers = 10;
    for (int layer = 1; layer <= layers; ++layer) {
        // With a reach of 20 the widths run 4, 8 and so on to 40. The edge lies under all ten
        // layers and the outermost band under one, which makes the fall-off.
        canvas.outline(shape, faded(colour, 1.0 / layers), 2 * reach * layer / layers);
    }
}

} // namespace tessarim::painter
