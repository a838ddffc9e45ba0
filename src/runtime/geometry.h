/*
 * Holds the plain values for positions, sizes and rectangles, and the arithmetic on them. A
 * rectangle is stored as its corner and size; its right and bottom edges and its centre are
 * computed on demand, so they cannot disagree.
 */
#pragma once

namespace tessarim {

struct Point {
    double x = 0;
    double y = 0;

    constexpr Point operator+(Point other) const { return {x + other.x, y + other.y}; }
    constexpr Point operator-(Point other) const { return {x - other.x, y - other.y}; }
    constexpr Point operator*(double factor) const { return {x * factor, y * factor}; }
    constexpr bool operator==(const Point&) const = default;
};

struct Size {
    double w = 0;
    double h = 0;

    constexpr Size operator*(double factor) const { return {w * factor, h * factor}; }
    constexpr bool operator==(const Size&) const = default;
};

/// Holds its left and top edges, but not its right and bottom ones.
struct Rect {
    double x = 0;
    double y = 0;
    double w = 0;
    double h = 0;

    static constexpr Rect at(Point corner, Size size) {
        return {corner.x, corner.y, size.w, size.h};
    }
    // A centre of (50, 50) and a size of 20 by 10 give the corner (40, 45).
    static constexpr Rect around(Point centre, Size size) {
        return at(centre - Point{size.w / 2, size.h / 2}, size);
    }

    constexpr double right() const { return x + w; }
    constexpr double bottom() const { return y + h; }
    constexpr Point corner() const { return {x, y}; }
    constexpr Point centre() const { return {x + w / 2, y + h / 2}; }
    constexpr Size size() const { return {w, h}; }
    // A negative `by` grows the rectangle. Nothing is clamped: more than half the width gives a
    // negative width, and such a rectangle contains no point.
    constexpr Rect inset(double by) const { return {x + by, y + by, w - 2 * by, h - 2 * by}; }

    // Rectangles side by side do not both claim their common edge: x = 10 lies outside one from 0
    // to 10 and inside one from 10 to 20.
    constexpr bool contains(Point point) const {
        return point.x >= x && point.x < right() && point.y >= y && point.y < bottom();
    }
    // Edges may coincide here, so a rectangle contains itself.
    constexpr bool contains(const Rect& other) const {
        return other.x >= x && other.right() <= right() && other.y >= y &&
               other.bottom() <= bottom();
    }
    /// True also where the two only share an edge.
    constexpr bool touches(const Rect& other) const {
        return other.x <= right() && other.right() >= x && other.y <= bottom() &&
               other.bottom() >= y;
    }

    constexpr bool operator==(const Rect&) const = default;
};

/// The plane on which every screen is laid out.
constexpr Rect logical_screen{0, 0, 1280, 720};

} // namespace tessarim
