#pragma once

#include <cstdint>
#include <functional>

#include "painter/drawing/canvas.h"
#include "painter/drawing/random.h"

namespace tessarim::painter {

/// Chooses the colour of a tile from the place of its centre.
using Glaze = std::function<Colour(Point)>;

Glaze plain(Colour colour);
/// Shades from `inner` at the centre to `outer` at the radius and beyond.
Glaze radial(Point centre, double radius, Colour inner, Colour outer);
/// Shades from the top of the box to its bottom.
Glaze vertical(Box box, Colour top, Colour bottom);
/// A metal with diagonal streaks of light.
Glaze polished(Colour metal);

/// How much the tiles stand out from one another.
struct Finish {
    double unevenness; ///< how far a tile's brightness strays
    double grout;      ///< the brightness of the joints, as a share of the tile's
};

constexpr Finish bold_finish{0.13, 0.36};
/// For whatever lies behind text or cards.
constexpr Finish calm_finish{0.08, 0.66};

/// Lays hand-cut tiles in regular patterns. The same seed cuts the same tiles.
class Mason {
public:
    explicit Mason(Canvas& canvas, Finish finish = bold_finish, std::uint32_t seed = 1)
        : canvas_(canvas), finish_(finish), random_(seed) {}

    /// Fills the area with rings about a centre.
    void rings(const Shape& area, Point centre, double tile, const Glaze& glaze);
    /// Fills the area with rows that are offset like bricks.
    void courses(const Shape& area, double tile, const Glaze& glaze);
    /// Fills the area with tiles that stand on a corner, one of them on `centre`.
    void diamonds(const Shape& area, Point centre, double tile, const Glaze& glaze);
    /// Fills the box with whole tiles, so that copies of it join without a seam.
    void grid(Box box, int columns, int rows, const Glaze& glaze);
    /// One row along the inside of a clockwise contour.
    void border(const Contour& edge, double width, const Glaze& glaze);
    /// One row along the inside of a circle.
    void ring(Point centre, double radius, double width, const Glaze& glaze);

private:
    void lay(const Contour& cell, const Glaze& glaze);
    /// Lays what `pattern` asks for, cut to the area.
    void pave(const Shape& area, const std::function<void(Box bounds)>& pattern);

    Canvas& canvas_;
    Finish finish_;
    Random random_;
};

} // namespace tessarim::painter
