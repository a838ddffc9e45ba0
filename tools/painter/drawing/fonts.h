#pragma once

#include <mutex>
#include <string>

#include "painter/drawing/canvas.h"

namespace tessarim::painter {

/// The system's fonts, safe to use from several threads.
class Fonts {
public:
    /// Throws if a font is not installed.
    Fonts();

    /// The outline of a text whose capitals are `height` high, centred on `centre`.
    Shape lettering(const std::string& text, Point centre, double height) const;
    /// One glyph of the emoji font in the middle of a square picture.
    Canvas emoji(const std::string& glyph) const;

private:
    using Face = Owned<cairo_font_face_t, cairo_font_face_destroy>;

    static Face find(const std::string& family, int weight);

    Face letters_;
    Face emoji_;
    /// Cairo's glyph caches are shared, and its colour glyphs are not guarded.
    mutable std::mutex mutex_;
};

} // namespace tessarim::painter
