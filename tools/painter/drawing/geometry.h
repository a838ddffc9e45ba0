/*
 * Plane geometry in screen coordinates, where y grows downwards. Directions are measured in turns,
 * so polar(1, 0.25) is {1, 0}, and turns_of() takes that vector back to 0.25.
 */
#pragma once

#include <cmath>
#include <numbers>

namespace tessarim::painter {

constexpr double full_turn = 2 * std::numbers::pi;

struct Point {
    double x = 0;
    double y = 0;

    constexpr Point operator+(Point other) const { return {x + other.x, y + other.y}; }
    constexpr Point operator-(Point other) const { return {x - other.x, y - other.y}; }
    constexpr Point operator*(double factor) const { return {x * factor, y * factor}; }
};

constexpr double dot(Point a, Point b) {
    return a.x * b.x + a.y * b.y;
}

// Not clamped: a share outside 0 to 1 lands on the line beyond the ends.
constexpr Point between(Point from, Point to, double share) {
    return from + (to - from) * share;
}

inline double length(Point vector) {
    return std::sqrt(dot(vector, vector));
}

/// Angles are in turns and run clockwise from straight up.
inline Point polar(double radius, double turns) {
    return {radius * std::sin(turns * full_turn), -radius * std::cos(turns * full_turn)};
}

/// From -0.5 to 0.5.
inline double turns_of(Point vector) {
    return std::atan2(vector.x, -vector.y) / full_turn;
}

inline Point rotated(Point vector, double turns) {
    // The vector is rebuilt on turned axes: x counts along `up` turned a quarter clockwise, y
    // against `up`. A quarter turn takes {0, -1} to {1, 0}.
    const Point up = polar(1, turns);
    return Point{-up.y, up.x} * vector.x - up * vector.y;
}

struct Size {
    double w = 0;
    double h = 0;
};

struct Box {
    double x = 0;
    double y = 0;
    double w = 0;
    double h = 0;

    constexpr double right() const { return x + w; }
    constexpr double bottom() const { return y + h; }
    constexpr Point centre() const { return {x + w / 2, y + h / 2}; }
    // A negative margin grows the box; one above half a side leaves a negative size.
    constexpr Box inset(double margin) const {
        return {x + margin, y + margin, w - 2 * margin, h - 2 * margin};
    }
};

constexpr Box box_around(Point centre, Size size) {
    return {centre.x - size.w / 2, centre.y - size.h / 2, size.w, size.h};
}

} // namespace tessarim::painter
