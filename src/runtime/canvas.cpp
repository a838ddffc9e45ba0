/*
 * Turns drawing calls into items of a picture: the helpers work out bounds and hand the item to
 * `add`, which drops what is transparent or outside the view. Text is measured through `Graphics`,
 * and its bounds carry the y from one line to the next. Paragraphs are wrapped first and then pass
 * through `lines` and `text`.
 */
#include "runtime/canvas.h"

#include <algorithm>

#include "runtime/text.h"

namespace tessarim {

std::vector<std::string> wrap_text(Graphics& graphics, std::string_view text, const Font& font,
                                   double width) {
    return wrap_text(
        text, [&](const std::string& line) { return graphics.text_width(line, font) <= width; });
}

std::vector<std::string> wrap_evenly(Graphics& graphics, std::string_view text, const Font& font,
                                     double width) {
    std::vector<std::string> lines = wrap_text(graphics, text, font, width);
    if (lines.size() == 1) return lines;
    // Tries ever smaller cuts and keeps one if the line count does not grow. At width 400 and font
    // size 20 the cuts are 100, 50, 25 and 12.5; if 300 needs another line, 350 is tried next.
    for (double cut = width / 4; cut > font.size / 2.0; cut /= 2) {
        auto narrower = wrap_text(graphics, text, font, width - cut);
        if (narrower.size() > lines.size()) continue;
        lines = std::move(narrower);
        width -= cut;
    }
    return lines;
}

void Canvas::sprite(Sprite sprite, Point position, double alpha, Color tint) {
    stretched(sprite, sprites_.bounds(sprite, position), alpha, tint);
}

void Canvas::stretched(Sprite sprite, Rect bounds, double alpha, Color tint) {
    if (sprite == Sprite::none) return;
    const auto& image = sprites_.image(sprite);
    add(DrawnImage{image, Rect::at({}, image->size), bounds, alpha, tint});
}

void Canvas::part(Sprite sprite, Rect source, Rect bounds, double alpha) {
    add(DrawnImage{sprites_.image(sprite), source, bounds, alpha});
}

void Canvas::across(Sprite sprite, double y, double alpha) {
    const auto& image = sprites_.image(sprite);
    const Size size = image->size;
    // Rounding down starts at or left of the view's edge: with x at -100 and a width of 640, n
    // begins at -1. An odd negative n leaves -1 as its remainder, hence the test against 0.
    for (auto n = static_cast<int>(std::floor(view().x / size.w)); n * size.w < view().right();
         ++n) {
        add(DrawnImage{
            image, Rect::at({}, size), Rect::at({n * size.w, y}, size), alpha, {}, n % 2 != 0});
    }
}

void Canvas::fill(Rect bounds, Color color, double alpha) {
    add(DrawnFill{bounds, color, alpha});
}

Rect Canvas::text(const std::string& text, Point position, const TextStyle& style) {
    const double width = std::min(graphics_.text_width(text, style.font), style.max_width);
    if (style.align == Align::centre) position.x -= width / 2;
    if (style.align == Align::right) position.x -= width;
    const Rect bounds = Rect::at(position, {width, static_cast<double>(style.font.line_height)});
    // An empty text adds no item, but its bounds keep the line height, so a blank line still takes
    // up space in `lines`.
    if (width > 0)
        add(DrawnText{text, style.font, bounds, style.color, style.alpha, style.outlined});
    return bounds;
}

double Canvas::lines(const std::vector<std::string>& lines, Point position,
                     const TextStyle& style) {
    for (const std::string& line : lines) position.y = text(line, position, style).bottom();
    return position.y;
}

double Canvas::paragraph(std::string_view text, Point position, const TextStyle& style) {
    if (style.align == Align::centre)
        return lines(wrap_evenly(graphics_, text, style.font, style.max_width), position, style);
    return lines(wrap_text(graphics_, text, style.font, style.max_width), position, style);
}

} // namespace tessarim
