#pragma once

#include "painter/drawing/fonts.h"
#include "painter/portraits/characters.h"

namespace tessarim::painter {

/// Where the things in a portrait stand.
struct Composition {
    Size size;
    bool arched;
    double frame; ///< the width of one row of the frame
    double tile;  ///< of the figure
    Point eyes;
    double scale; ///< of the figure
    Box ribbon;
};

constexpr Composition small_portrait{{164, 164}, false, 5, 3.8, {82, 78}, 0.64, {14, 134, 136, 25}};
constexpr Composition large_portrait{{300, 420},        true, 8, 6.2, {150, 182}, 1.26,
                                     {26, 358, 248, 46}};

/// The character in tiles, framed, without its name.
void paint_mosaic_likeness(Canvas& canvas, const Character& character, const Composition& layout);
void paint_mosaic_portrait(Canvas& canvas, const Fonts& fonts, const Character& character,
                           const Composition& layout);
void paint_classic_portrait(Canvas& canvas, const Fonts& fonts, const Character& character,
                            const Composition& layout);

} // namespace tessarim::painter
