/*
 * Parses the path notation into contours of straight edges. path() takes one letter at a time and
 * leaves its numbers to the readers, which do not check them; a failure stays in the stream until
 * path() throws after that step. symmetric() builds on path() and adds the mirrored half.
 */
#include "painter/drawing/path.h"

#include <sstream>
#include <stdexcept>
#include <string>

namespace tessarim::painter {
namespace {

constexpr int edges_per_curve = 12;

Point read_point(std::istream& in) {
    Point point;
    in >> point.x >> point.y;
    return point;
}

// Replaces neighbours by the points between them until one is left: {0, 0}, {0, 10}, {10, 10} at
// 0.5 become {0, 5}, {5, 10} and then {2.5, 7.5}. `controls` is a copy, free to be overwritten.
Point on_curve(Contour controls, double share) {
    for (; controls.size() > 1; controls.pop_back()) {
        for (std::size_t i = 0; i + 1 < controls.size(); ++i) {
            controls[i] = between(controls[i], controls[i + 1], share);
        }
    }
    return controls.front();
}

// The curve starts at the contour's last point, so 11 points in between and the exact end make 12
// edges.
void read_curve(std::istream& in, int points, Contour& contour) {
    Contour controls{contour.back()};
    for (int i = 0; i < points; ++i) controls.push_back(read_point(in));
    for (int i = 1; i < edges_per_curve; ++i) {
        contour.push_back(on_curve(controls, 1.0 * i / edges_per_curve));
    }
    contour.push_back(controls.back());
}

Contour read_circle(std::istream& in) {
    const Point centre = read_point(in);
    double radius = 0;
    in >> radius;
    // Closed, so that it is whole when it is drawn as a line.
    Contour contour = circle(centre, radius);
    contour.push_back(contour.front());
    return contour;
}

} // namespace

Shape path(std::string_view steps) {
    Shape shape;
    std::istringstream in{std::string(steps)};
    for (char step = 0; in >> step;) {
        switch (step) {
            case 'M': shape.contours.push_back({read_point(in)}); break;
            case 'O': shape.contours.push_back(read_circle(in)); break;
            // This and the curves continue the latest contour, so a path has to start with M or O.
            case 'L': shape.contours.back().push_back(read_point(in)); break;
            case 'Q': read_curve(in, 2, shape.contours.back()); break;
            case 'C': read_curve(in, 3, shape.contours.back()); break;
            default: in.setstate(std::ios::failbit);
        }
        if (!in) throw std::invalid_argument("malformed path: " + std::string(steps));
    }
    return shape;
}

Shape symmetric(std::string_view right_half) {
    Shape shape;
    for (Contour& half : path(right_half).contours) {
        // Mirroring flips the direction, so the order is reversed to make the image run the same
        // way round.
        Contour image(half.rbegin(), half.rend());
        for (Point& point : image) point.x = -point.x;
        if (half.front().x == 0 && half.back().x == 0) {
            // The image's first point equals the half's last and is skipped. Its last point stays,
            // so the joined contour ends where it began.
            half.insert(half.end(), image.begin() + 1, image.end());
        } else {
            shape.contours.push_back(image);
        }
        shape.contours.push_back(half);
    }
    return shape;
}

} // namespace tessarim::painter
