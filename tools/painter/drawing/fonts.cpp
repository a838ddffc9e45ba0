/*
 * Finds two installed fonts through fontconfig and turns text into outlines or pictures with
 * cairo. The constructor resolves both faces once and throws if either is missing. Afterwards
 * lettering() gives a shape and emoji() a bitmap; each draws on a canvas of its own, but holds the
 * shared mutex while it uses cairo.
 */
#include "painter/drawing/fonts.h"

#include <cairo-ft.h>
#include <fontconfig/fontconfig.h>

#include <algorithm>
#include <stdexcept>

namespace tessarim::painter {
namespace {

using FontPattern = Owned<FcPattern, FcPatternDestroy>;

/// Outlines are taken this large, so that their curves stay smooth when they become edges.
constexpr double outline_size = 400;
constexpr double capital_height = 0.711 * outline_size;

/// The emoji are bitmaps; at this size they are copied unscaled.
constexpr double emoji_size = 109;
constexpr Size emoji_sheet{136, 136};
constexpr Point emoji_origin{0, 105};

const FcChar8* font_string(const std::string& text) {
    return reinterpret_cast<const FcChar8*>(text.c_str());
}

// Each element is a header followed by its points, and the header's length counts both, so the
// loop steps from header to header. The path is flattened, so a step other than a close carries
// exactly one point.
Shape current_path(cairo_t* context) {
    const Owned<cairo_path_t, cairo_path_destroy> path(cairo_copy_path_flat(context));
    Shape shape;
    for (int i = 0; i < path->num_data; i += path->data[i].header.length) {
        const cairo_path_data_type_t step = path->data[i].header.type;
        if (step == CAIRO_PATH_CLOSE_PATH) continue;
        if (step == CAIRO_PATH_MOVE_TO) shape.contours.emplace_back();
        shape.contours.back().push_back({path->data[i + 1].point.x, path->data[i + 1].point.y});
    }
    // Cairo puts a move after each closed contour and after the text, which leaves contours of a
    // single point.
    std::erase_if(shape.contours, [](const Contour& contour) { return contour.size() == 1; });
    return shape;
}

} // namespace

Fonts::Fonts()
    : letters_(find("Roboto Condensed", FC_WEIGHT_BOLD)),
      emoji_(find("Noto Color Emoji", FC_WEIGHT_REGULAR)) {}

Fonts::Face Fonts::find(const std::string& family, int weight) {
    const FontPattern wanted(FcPatternCreate());
    FcPatternAddString(wanted.get(), FC_FAMILY, font_string(family));
    FcPatternAddInteger(wanted.get(), FC_WEIGHT, weight);
    FcPatternAddInteger(wanted.get(), FC_SLANT, FC_SLANT_ROMAN);

    // Listing finds the font or nothing, where matching would offer a substitute.
    const Owned<FcObjectSet, FcObjectSetDestroy> properties(
        FcObjectSetBuild(FC_FILE, FC_INDEX, nullptr));
    const Owned<FcFontSet, FcFontSetDestroy> found(
        FcFontList(nullptr, wanted.get(), properties.get()));
    if (!found || found->nfont == 0) {
        throw std::runtime_error("the font " + family + " is not installed");
    }
    // A copy, because the set still owns the listed pattern and frees it.
    const FontPattern font(FcPatternDuplicate(found->fonts[0]));
    FcPatternAddBool(font.get(), FC_EMBEDDED_BITMAP, FcTrue);
    return Face(cairo_ft_font_face_create_for_pattern(font.get()));
}

Shape Fonts::lettering(const std::string& text, Point centre, double height) const {
    const std::scoped_lock lock(mutex_);
    Canvas scratch({1, 1}, 1);
    cairo_set_font_face(scratch.context(), letters_.get());
    cairo_set_font_size(scratch.context(), outline_size);
    cairo_text_path(scratch.context(), text.c_str());

    const Shape shape = current_path(scratch.context());
    // The text stands on y = 0 with its capitals above. Moving that baseline to height / 2 below
    // the centre centres the capitals: at height 28 they reach from 14 above to 14 below. The text
    // needs a visible outline, since bounds() reads a first point.
    const double scale = height / capital_height;
    return shape.placed(centre + Point{-shape.bounds().centre().x * scale, height / 2}, scale);
}

Canvas Fonts::emoji(const std::string& glyph) const {
    const std::scoped_lock lock(mutex_);
    Canvas sheet(emoji_sheet, 1);
    cairo_set_font_face(sheet.context(), emoji_.get());
    cairo_set_font_size(sheet.context(), emoji_size);
    cairo_move_to(sheet.context(), emoji_origin.x, emoji_origin.y);
    cairo_show_text(sheet.context(), glyph.c_str());
    // The sheet starts transparent, so all zeros mean that nothing was drawn.
    if (std::ranges::all_of(sheet.pixels(), [](std::uint32_t pixel) { return pixel == 0; })) {
        throw std::runtime_error("the emoji font has no picture for " + glyph);
    }
    return sheet;
}

} // namespace tessarim::painter
