#pragma once

#include "runtime/sprite_bank.h"

namespace tessarim {

enum class Align { left, centre, right };

struct TextStyle {
    Font font;
    Align align = Align::left;
    /// A wider text is squeezed to this, or wrapped at it in a paragraph.
    double max_width = logical_screen.w;
    Color color{};
    double alpha = 1;
    /// A dark edge keeps light text legible on a busy background.
    bool outlined = true;
};

std::vector<std::string> wrap_text(Graphics& graphics, std::string_view text, const Font& font,
                                   double width);

/// Into as many lines as wrap_text, but of like length, as suits a centred text.
std::vector<std::string> wrap_evenly(Graphics& graphics, std::string_view text, const Font& font,
                                     double width);

/// Collects what the instances draw into a Picture, leaving out what cannot be seen.
class Canvas {
public:
    Canvas(const SpriteBank& sprites, Graphics& graphics, const Camera& camera)
        : sprites_(sprites), graphics_(graphics), picture_{camera, {}} {}

    const Rect& view() const { return picture_.camera.view; }

    void sprite(Sprite sprite, Point position, double alpha = 1, Color tint = {});
    void stretched(Sprite sprite, Rect bounds, double alpha = 1, Color tint = {});
    void part(Sprite sprite, Rect source, Rect bounds, double alpha = 1);
    /// Repeats the sprite across the view, every other time mirrored so that the seams match.
    void across(Sprite sprite, double y, double alpha = 1);
    void fill(Rect bounds, Color color, double alpha = 1);

    /// One line, with its top at `position`. Returns its bounds.
    Rect text(const std::string& text, Point position, const TextStyle& style);
    /// Lines one below the other. Returns the y below the last.
    double lines(const std::vector<std::string>& lines, Point position, const TextStyle& style);
    double paragraph(std::string_view text, Point position, const TextStyle& style);

    Picture finish() && { return std::move(picture_); }

private:
    void add(auto item) {
        if (item.alpha > 0 && view().touches(item.bounds))
            picture_.items.emplace_back(std::move(item));
    }

    const SpriteBank& sprites_;
    Graphics& graphics_;
    Picture picture_;
};

} // namespace tessarim
