/*
 * Wraps a cairo image surface and its context behind drawing calls in the caller's units. The
 * constructor scales the context by the density, so shapes and boxes are given in units, while
 * columns, rows and the pixel calls deal in pixels. Shapes pass through trace, which builds the
 * path that a fill or stroke then consumes, so the next call starts with an empty one. Calls that
 * change the transformation hold a SavedState.
 */
#include "painter/drawing/canvas.h"

#include <algorithm>
#include <cassert>

namespace tessarim::painter {
namespace {

using Pattern = Owned<cairo_pattern_t, cairo_pattern_destroy>;

/// Restores the clip and the transformation at the end of its scope.
class SavedState {
public:
    explicit SavedState(cairo_t* context) : context_(context) { cairo_save(context_); }
    ~SavedState() { cairo_restore(context_); }
    // A copy would restore twice for one save.
    SavedState(const SavedState&) = delete;
    SavedState& operator=(const SavedState&) = delete;

private:
    cairo_t* context_;
};

int pixels_in(double extent, double density) {
    // 213 units at a density of 1.5 are 319.5 pixels and give 320.
    return static_cast<int>(std::lround(extent * density));
}

void set_colour(cairo_t* context, Colour colour) {
    cairo_set_source_rgba(context, colour.r, colour.g, colour.b, colour.a);
}

// Cairo applies the last of these calls to a point first, so they read from the bottom up: pixels
// are scaled to the size of the box, centred on the origin, turned, and moved to the box's centre.
// A picture 240 pixels wide in a box of 120 is scaled by 0.5, whatever its own density.
void map_pixels_to_box(cairo_t* context, const Canvas& picture, Box box, double turns) {
    cairo_translate(context, box.centre().x, box.centre().y);
    cairo_rotate(context, turns * full_turn);
    cairo_translate(context, -box.w / 2, -box.h / 2);
    cairo_scale(context, box.w / picture.columns(), box.h / picture.rows());
}

} // namespace

Canvas::Canvas(Size size, double density)
    : size_(size),
      density_(density),
      surface_(cairo_image_surface_create(CAIRO_FORMAT_ARGB32, pixels_in(size.w, density),
                                          pixels_in(size.h, density))),
      context_(cairo_create(surface())) {
    cairo_scale(context(), density, density);
    cairo_set_line_join(context(), CAIRO_LINE_JOIN_ROUND);
    cairo_set_line_cap(context(), CAIRO_LINE_CAP_ROUND);
}

void Canvas::fill(const Shape& shape, Colour colour) {
    trace(shape, true);
    set_colour(context(), colour);
    cairo_fill(context());
}

void Canvas::fill(const Shape& shape, Colour top, Colour bottom) {
    const Box bounds = shape.bounds();
    const Pattern shading(cairo_pattern_create_linear(0, bounds.y, 0, bounds.bottom()));
    cairo_pattern_add_color_stop_rgba(shading.get(), 0, top.r, top.g, top.b, top.a);
    cairo_pattern_add_color_stop_rgba(shading.get(), 1, bottom.r, bottom.g, bottom.b, bottom.a);
    trace(shape, true);
    // Cairo takes its own reference to the pattern, so shading may release the first one at the
    // end of the scope.
    cairo_set_source(context(), shading.get());
    cairo_fill(context());
}

void Canvas::outline(const Shape& shape, Colour colour, double width) {
    trace(shape, true);
    stroke(colour, width);
}

// Leaves each contour open, where outline would join its last point to its first.
void Canvas::line(const Shape& shape, Colour colour, double width) {
    trace(shape, false);
    stroke(colour, width);
}

void Canvas::draw(const Canvas& picture, Box box, double turns) {
    const SavedState saved(context());
    map_pixels_to_box(context(), picture, box, turns);
    cairo_set_source_surface(context(), picture.surface(), 0, 0);
    cairo_paint(context());
}

void Canvas::draw_silhouette(const Canvas& picture, Box box, Colour colour) {
    const SavedState saved(context());
    map_pixels_to_box(context(), picture, box, 0);
    set_colour(context(), colour);
    // Only the alpha of the picture counts here: it sets how strongly the colour is laid on each
    // pixel.
    cairo_mask_surface(context(), picture.surface(), 0, 0);
}

void Canvas::within(const Shape& shape, const std::function<void()>& paint) {
    // One clip of the finished group is much cheaper than a clip of each tile in it.
    cairo_push_group(context());
    paint();
    cairo_pop_group_to_source(context());
    // Traced after paint has run, since the drawing calls in it would consume a path made earlier.
    trace(shape, true);
    cairo_fill(context());
}

int Canvas::columns() const {
    return cairo_image_surface_get_width(surface());
}

int Canvas::rows() const {
    return cairo_image_surface_get_height(surface());
}

std::span<const std::uint32_t> Canvas::pixels() const {
    // Completes pending drawing before the memory is read. At four bytes a pixel the rows follow
    // each other without padding, so one span covers the image.
    cairo_surface_flush(surface());
    return {reinterpret_cast<const std::uint32_t*>(cairo_image_surface_get_data(surface())),
            static_cast<std::size_t>(columns() * rows())};
}

void Canvas::set_pixels(std::span<const std::uint32_t> pixels) {
    assert(std::ssize(pixels) == columns() * rows());
    cairo_surface_flush(surface());
    std::ranges::copy(std::as_bytes(pixels),
                      reinterpret_cast<std::byte*>(cairo_image_surface_get_data(surface())));
    // Tells cairo that the memory was changed directly, so that it does not go on using cached
    // contents.
    cairo_surface_mark_dirty(surface());
}

void Canvas::trace(const Shape& shape, bool closed) {
    for (const Contour& contour : shape.contours) {
        // Without this, cairo_line_to would draw a link from the end of the contour before.
        cairo_new_sub_path(context());
        for (const Point point : contour) cairo_line_to(context(), point.x, point.y);
        if (closed) cairo_close_path(context());
    }
}

void Canvas::stroke(Colour colour, double width) {
    set_colour(context(), colour);
    cairo_set_line_width(context(), width);
    cairo_stroke(context());
}

} // namespace tessarim::painter
