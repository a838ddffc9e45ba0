#pragma once

#include <cmath>

#include "runtime/geometry.h"

namespace tessarim {

/// How the logical plane reaches the window.
struct Camera {
    /// The part of the logical plane that is shown.
    Rect view = logical_screen;
    /// The pixels into which the view is scaled, from the surface's top-left corner.
    Size viewport = logical_screen.size();
    /// The picture that stands in the middle of the window, with bars around it.
    Size surface = logical_screen.size();
    /// Samples per pixel, or 0 for none.
    int anti_aliasing = 0;

    /// Where the view lies in a window, in its pixels.
    Rect picture_in(Size window) const {
        return Rect::at(
            {std::floor((window.w - surface.w) / 2), std::floor((window.h - surface.h) / 2)},
            viewport);
    }

    Point to_logical(Point pixel, Size window) const {
        const Rect picture = picture_in(window);
        return {view.x + (pixel.x - picture.x) * view.w / picture.w,
                view.y + (pixel.y - picture.y) * view.h / picture.h};
    }

    Point to_pixel(Point logical, Size window) const {
        const Rect picture = picture_in(window);
        return {picture.x + (logical.x - view.x) * picture.w / view.w,
                picture.y + (logical.y - view.y) * picture.h / view.h};
    }

    bool operator==(const Camera&) const = default;
};

} // namespace tessarim
