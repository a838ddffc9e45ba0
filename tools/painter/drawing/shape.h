#pragma once

#include <utility>
#include <vector>

#include "painter/drawing/geometry.h"

namespace tessarim::painter {

/// A chain of straight edges. Those made here run clockwise; a hole runs the other way.
using Contour = std::vector<Point>;

struct Shape {
    std::vector<Contour> contours;

    Shape() = default;
    Shape(Contour contour) : contours{std::move(contour)} {}

    /// Scaled and turned about the origin, which then moves to `origin`.
    Shape placed(Point origin, double scale = 1, double turns = 0) const;
    Shape widened(double factor) const;
    Box bounds() const;
};

Contour rectangle(Box box);
Contour chamfered(Box box, double cut);
Contour rounded(Box box, double radius);
/// A box whose left and right ends come to a point, or are notched if `tip` is negative.
Contour pointed(Box box, double tip);
/// A box whose top is a half circle, made of edges about `edge` long.
Contour arch(Box box, double edge);
/// With a corner at the top.
Contour polygon(Point centre, double radius, int corners);
Contour circle(Point centre, double radius);
Contour star(Point centre, double outer, double inner, int rays);

/// The clockwise contour with each edge moved inwards.
Contour inset(const Contour& contour, double margin);

} // namespace tessarim::painter
