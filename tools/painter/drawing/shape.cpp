/*
 * Builds outlines point by point, and moves, stretches or shrinks them. Arcs, corners, polygons
 * and stars place their points with polar(), whose angles grow clockwise, and inset() relies on
 * that direction to tell inside from outside.
 */
#include "painter/drawing/shape.h"

#include <algorithm>

namespace tessarim::painter {
namespace {

constexpr int edges_per_circle = 96;

void add_arc(Contour& contour, Point centre, double radius, double from, double to, int edges) {
    // Includes both ends, so it adds edges + 1 points; `edges` must be at least 1.
    for (int i = 0; i <= edges; ++i) {
        contour.push_back(centre + polar(radius, std::lerp(from, to, 1.0 * i / edges)));
    }
}

Contour with_corners(Box box, double radius, int edges) {
    Contour contour;
    // The top left corner comes first, its arc running from left to up, and the others follow
    // clockwise. For a box at {0, 0} with radius 10 and one edge, it yields {0, 10} and {10, 0}.
    double turns = -0.25;
    for (const Point centre : rectangle(box.inset(radius))) {
        add_arc(contour, centre, radius, turns, turns + 0.25, edges);
        turns += 0.25;
    }
    return contour;
}

// For a clockwise contour: a top edge running right gives {0, 1}, which points down. The points
// must differ, because their distance is a divisor.
Point inward_normal(Point from, Point to) {
    const Point along = (to - from) * (1 / length(to - from));
    return {-along.y, along.x};
}

} // namespace

Shape Shape::placed(Point origin, double scale, double turns) const {
    Shape result = *this;
    for (Contour& contour : result.contours) {
        for (Point& point : contour) point = origin + rotated(point * scale, turns);
    }
    return result;
}

// Stretches about x = 0, so a shape keeps its middle only if it is centred there.
Shape Shape::widened(double factor) const {
    Shape result = *this;
    for (Contour& contour : result.contours) {
        for (Point& point : contour) point.x *= factor;
    }
    return result;
}

// The first contour must hold a point, from which the search starts.
Box Shape::bounds() const {
    Point low = contours.front().front();
    Point high = low;
    for (const Contour& contour : contours) {
        for (const Point point : contour) {
            low = {std::min(low.x, point.x), std::min(low.y, point.y)};
            high = {std::max(high.x, point.x), std::max(high.y, point.y)};
        }
    }
    return {low.x, low.y, high.x - low.x, high.y - low.y};
}

Contour rectangle(Box box) {
    return {
        {box.x, box.y}, {box.right(), box.y}, {box.right(), box.bottom()}, {box.x, box.bottom()}};
}

Contour chamfered(Box box, double cut) {
    return with_corners(box, cut, 1);
}

Contour rounded(Box box, double radius) {
    return with_corners(box, radius, edges_per_circle / 8);
}

Contour pointed(Box box, double tip) {
    // At least one of the two is zero: a positive tip pulls in the four corners, a negative one
    // the two middle points.
    const double corner = std::max(tip, 0.0);
    const double notch = std::max(-tip, 0.0);
    const double middle = box.centre().y;
    return {{box.x + corner, box.y},        {box.right() - corner, box.y},
            {box.right() - notch, middle},  {box.right() - corner, box.bottom()},
            {box.x + corner, box.bottom()}, {box.x + notch, middle}};
}

Contour arch(Box box, double edge) {
    const double radius = box.w / 2;
    Contour contour{{box.right(), box.bottom()}, {box.x, box.bottom()}};
    // Runs from the left over the top to the right. The count is rounded down, so a width of 7 and
    // an edge of 2 give 5 edges; it has to reach 1.
    add_arc(contour, {box.centre().x, box.y + radius}, radius, -0.25, 0.25,
            static_cast<int>(full_turn * radius / 2 / edge));
    return contour;
}

Contour polygon(Point centre, double radius, int corners) {
    Contour contour;
    for (int i = 0; i < corners; ++i) contour.push_back(centre + polar(radius, 1.0 * i / corners));
    return contour;
}

Contour circle(Point centre, double radius) {
    return polygon(centre, radius, edges_per_circle);
}

Contour star(Point centre, double outer, double inner, int rays) {
    Contour contour;
    for (int i = 0; i < 2 * rays; ++i) {
        contour.push_back(centre + polar(i % 2 == 0 ? outer : inner, 0.5 * i / rays));
    }
    return contour;
}

Contour inset(const Contour& contour, double margin) {
    Contour result;
    const std::size_t count = contour.size();
    for (std::size_t i = 0; i < count; ++i) {
        const Point before = inward_normal(contour[(i + count - 1) % count], contour[i]);
        const Point after = inward_normal(contour[i], contour[(i + 1) % count]);
        // Shifts both edges by `margin`. At a right angle the dot product is 0 and the corner
        // moves by margin in x and in y; on a straight run it is 1 and the point moves by margin
        // alone. The last point is joined to the first, so the two must not coincide.
        result.push_back(contour[i] + (before + after) * (margin / (1 + dot(before, after))));
    }
    return result;
}

} // namespace tessarim::painter
