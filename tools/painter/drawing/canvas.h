#pragma once

#include <cairo.h>

#include <cstdint>
#include <functional>
#include <memory>
#include <span>

#include "painter/drawing/colour.h"
#include "painter/drawing/shape.h"

namespace tessarim::painter {

/// Owns an object of a C library.
template <class Object, auto Destroy>
struct Destroyer {
    void operator()(Object* object) const { Destroy(object); }
};
template <class Object, auto Destroy>
using Owned = std::unique_ptr<Object, Destroyer<Object, Destroy>>;

/// A picture that is painted in logical pixels, whatever its density. It starts transparent.
class Canvas {
public:
    Canvas(Size size, double density);

    Size size() const { return size_; }
    Box box() const { return {0, 0, size_.w, size_.h}; }
    double density() const { return density_; }

    void fill(const Shape& shape, Colour colour);
    /// Shades from the top of the shape to its bottom.
    void fill(const Shape& shape, Colour top, Colour bottom);
    void outline(const Shape& shape, Colour colour, double width);
    /// Like outline, but leaves the contours open.
    void line(const Shape& shape, Colour colour, double width);
    /// Stretches a picture over a box that is turned about its centre.
    void draw(const Canvas& picture, Box box, double turns = 0);
    /// Like draw, but in one colour.
    void draw_silhouette(const Canvas& picture, Box box, Colour colour);
    /// Confines to the shape whatever `paint` does.
    void within(const Shape& shape, const std::function<void()>& paint);

    int columns() const;
    int rows() const;
    /// Premultiplied ARGB, row by row.
    std::span<const std::uint32_t> pixels() const;
    void set_pixels(std::span<const std::uint32_t> pixels);

    cairo_t* context() { return context_.get(); }
    cairo_surface_t* surface() const { return surface_.get(); }

private:
    void trace(const Shape& shape, bool closed);
    void stroke(Colour colour, double width);

    Size size_;
    double density_;
    Owned<cairo_surface_t, cairo_surface_destroy> surface_;
    Owned<cairo_t, cairo_destroy> context_;
};

} // namespace tessarim::painter
