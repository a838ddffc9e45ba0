/*
 * Lays mosaic tiles in several patterns. A pattern works out the corners of its cells and passes
 * them one by one to lay, which asks the glaze for a single colour at the cell's middle and paints
 * grout, lit edge and face. Area patterns go through pave, which clips to the shape and puts down
 * a dark bed, so they may run past the edge. Borders skip that and lay straight onto the canvas.
 * The masonry draws on one random source per Mason, so the order of calls changes the
 * irregularities.
 */
#include "painter/mosaic/mason.h"

#include <algorithm>

#include "painter/palette.h"

namespace tessarim::painter {
namespace {

/// How far each corner of a tile is drawn in from its cell, and how far that strays.
constexpr double joint = 0.62;
// Applied to x and y separately, and smaller than the joint.
constexpr double chipping = 0.28;
/// Tiles in a row are a little longer than the row is wide.
constexpr double elongation = 1.2;
constexpr double streak_spacing = 110;

Point centre_of(const Contour& cell) {
    Point sum;
    for (const Point corner : cell) sum = sum + corner;
    return sum * (1.0 / static_cast<double>(cell.size()));
}

bool contains(Box box, Point point) {
    return point.x >= box.x && point.x <= box.right() && point.y >= box.y &&
           point.y <= box.bottom();
}

// Never less than one, so a short row still gets a tile. An extent of 60 with width 5 gives 60 / 6
// = 10.
int tiles_along(double extent, double width) {
    return std::max(1, static_cast<int>(std::lround(extent / (width * elongation))));
}

} // namespace

Glaze plain(Colour colour) {
    return [=](Point) { return colour; };
}

Glaze radial(Point centre, double radius, Colour inner, Colour outer) {
    return [=](Point at) { return mix(inner, outer, length(at - centre) / radius); };
}

Glaze vertical(Box box, Colour top, Colour bottom) {
    return [=](Point at) { return mix(top, bottom, (at.y - box.y) / box.h); };
}

Glaze polished(Colour metal) {
    return [=](Point at) {
        // Bands run along the diagonals where x + y is constant. At x + y = 27.5 the sine is 1 and
        // the metal is brightest; at 82.5 it is -1 and darkest.
        const double streak = std::sin((at.x + at.y) * full_turn / streak_spacing);
        return mix(lit(metal, 0.88), mix(metal, ivory, 0.3), (1 + streak) / 2);
    };
}

void Mason::rings(const Shape& area, Point centre, double tile, const Glaze& glaze) {
    pave(area, [&](Box bounds) {
        // The margin keeps tiles that start outside the bounds but reach into them.
        const Box near = bounds.inset(-tile);
        double reach = 0;
        // The farthest corner decides how many rings are needed, so the centre may lie anywhere.
        for (const Point corner : rectangle(near)) reach = std::max(reach, length(corner - centre));
        for (double inner = 0; inner < reach; inner += tile) {
            const double outer = inner + tile;
            // Counted on the outer circle. With tile 8 the innermost ring gets 50.3 / 9.6, rounded
            // to 5 wedges that meet in the centre, and the next gets 10.
            const int count = tiles_along(full_turn * outer, tile);
            // A random start keeps the joints of neighbouring rings from lining up.
            const double start = random_.jitter(1);
            for (int i = 0; i < count; ++i) {
                const Point from = polar(1, start + 1.0 * i / count);
                const Point to = polar(1, start + (i + 1.0) / count);
                if (!contains(near, centre + between(from, to, 0.5) * inner)) continue;
                lay({centre + from * outer, centre + to * outer, centre + to * inner,
                     centre + from * inner},
                    glaze);
            }
        }
    });
}

void Mason::courses(const Shape& area, double tile, const Glaze& glaze) {
    pave(area, [&](Box bounds) {
        for (double y = bounds.y; y < bounds.bottom(); y += tile) {
            // Each course starts at a different place left of the area or close to it, so joints
            // are staggered; the clip cuts the last tile.
            for (double x = bounds.x - tile / 2 + random_.jitter(tile / 2); x < bounds.right();) {
                const double width = tile * (elongation + random_.jitter(0.25));
                lay(rectangle({x, y, width, tile}), glaze);
                x += width;
            }
        }
    });
}

void Mason::diamonds(const Shape& area, Point centre, double tile, const Glaze& glaze) {
    pave(area, [&](Box bounds) {
        // Half the diagonal of a square with side tile: 7.07 for 10. Centres lie on a lattice of
        // that step, and taking only even sums of row and column makes the diamonds fit without
        // overlap.
        const double half = tile / std::numbers::sqrt2;
        // Enough steps to reach the far side as long as the centre lies within the bounds.
        const int reach = static_cast<int>(std::max(bounds.w, bounds.h) / half);
        for (int row = -reach; row <= reach; ++row) {
            for (int column = -reach; column <= reach; ++column) {
                const Point at = centre + Point{column * half, row * half};
                if ((row + column) % 2 == 0 && contains(bounds.inset(-half), at)) {
                    lay(polygon(at, half, 4), glaze);
                }
            }
        }
    });
}

void Mason::grid(Box box, int columns, int rows, const Glaze& glaze) {
    const Size cell{box.w / columns, box.h / rows};
    pave(rectangle(box), [&](Box) {
        for (int row = 0; row < rows; ++row) {
            for (int column = 0; column < columns; ++column) {
                lay(rectangle({box.x + column * cell.w, box.y + row * cell.h, cell.w, cell.h}),
                    glaze);
            }
        }
    });
}

// The inset contour must keep the corners of the edge in the same number and order, since both are
// read by one index. The edge must also run in the direction for which a turn of -0.25 points
// outwards.
void Mason::border(const Contour& edge, double width, const Glaze& glaze) {
    const Contour inner = inset(edge, width);
    for (std::size_t from = 0; from < edge.size(); ++from) {
        const std::size_t to = (from + 1) % edge.size();
        const double span = length(inner[to] - inner[from]);
        // Scaled to the border's width; an inner side of length zero would divide by zero.
        const Point outwards = rotated(inner[to] - inner[from], -0.25) * (width / span);
        const int count = tiles_along(span, width);
        // Only the joints at the corners are mitred; the others cross the row squarely.
        Point last_inner = inner[from];
        Point last_outer = edge[from];
        for (int i = 1; i <= count; ++i) {
            const Point next_inner = between(inner[from], inner[to], 1.0 * i / count);
            const Point next_outer = i == count ? edge[to] : next_inner + outwards;
            lay({last_outer, next_outer, next_inner, last_inner}, glaze);
            last_inner = next_inner;
            last_outer = next_outer;
        }
    }
}

void Mason::ring(Point centre, double radius, double width, const Glaze& glaze) {
    // The polygon gets about one side per tile: radius 56 and width 5 give 351.9 / 6, rounded to
    // 59 sides, and border lays one tile on each.
    border(polygon(centre, radius, tiles_along(full_turn * radius, width)), width, glaze);
}

void Mason::lay(const Contour& cell, const Glaze& glaze) {
    const Point centre = centre_of(cell);
    const Colour colour = lit(glaze(centre), 1 + random_.jitter(finish_.unevenness));
    Contour face;
    for (const Point corner : cell) {
        // A corner must not coincide with the middle, as its distance is the divisor.
        const Point inwards = (centre - corner) * (joint / length(centre - corner));
        face.push_back(corner + inwards +
                       Point{random_.jitter(chipping), random_.jitter(chipping)});
    }
    canvas_.fill(cell, lit(colour, finish_.grout));
    // A brighter copy shows along the upper left, as light on the tile's cut edge.
    canvas_.fill(face, lit(colour, 1 + 2 * finish_.unevenness));
    // Only the corners on the upper left move, down and to the right, which uncovers a strip of
    // the brighter copy. That copy must be painted before the corners change.
    for (Point& corner : face) {
        if (corner.x + corner.y < centre.x + centre.y) corner = corner + Point{joint, joint};
    }
    canvas_.fill(face, colour);
}

// Calls the pattern once, inside the clip, with the bounds of the area and not its exact shape.
void Mason::pave(const Shape& area, const std::function<void(Box)>& pattern) {
    const Box bounds = area.bounds();
    canvas_.within(area, [&] {
        // Cells that share a smoothed edge leave a faint gap, which must not be transparent.
        canvas_.fill(rectangle(bounds.inset(-1)), ink);
        pattern(bounds);
    });
}

} // namespace tessarim::painter
