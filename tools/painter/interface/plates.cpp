/*
 * Paints the plates, banners, friezes and frames that lie behind text and cards. Each painter
 * takes its measure from the canvas, lays the ground first and adds metal and gems last, so that
 * the ornaments cover the joins. The named banner builds on the plain one and depends on where
 * that puts its front. The strips that repeat sideways depend on friezes that hold whole repeats
 * across the canvas.
 */
#include "painter/interface/plates.h"

#include <span>
#include <string_view>

#include "painter/drawing/path.h"
#include "painter/mosaic/ornaments.h"
#include "painter/palette.h"

namespace tessarim::painter {
namespace {

/// One repeat of a frieze, a character for each tile.
using Motif = std::span<const std::string_view>;

// clang-format off
constexpr std::string_view meander[] = {
    "######",
    "......",
    "####.#",
    "#..#.#",
    "#.##.#",
    "#....#",
    "######",
};
constexpr std::string_view dentils[] = {
    "####",
    "#...",
    "####",
};
// clang-format on

/// Stretches the tiles a little, so that the box holds whole repeats.
void paint_frieze(Canvas& canvas, Box box, Motif motif, Colour ground) {
    const int rows = static_cast<int>(motif.size());
    // The first row sets the period, so the rows of a motif must be equally long.
    const int period = static_cast<int>(motif.front().size());
    // Rounds down to whole repeats. The meander on 1280 by 21 gives 1280 / 21 * 7 / 6 = 71.1, so
    // 71 repeats or 426 columns, and a tile is 3.005 wide and 3 high. The box must have room for
    // at least one repeat.
    const int columns = period * static_cast<int>(box.w / box.h * rows / period);
    Mason(canvas, {0.13, 0.55}).grid(box, columns, rows, [&](Point at) {
        // The glaze is asked at the middle of a cell, so row 2 yields about 2.5 and is cut to 2;
        // rounding errors can't push it into a neighbour.
        const int row = static_cast<int>((at.y - box.y) / box.h * rows);
        const int column = static_cast<int>((at.x - box.x) / box.w * columns);
        return motif[row][column % period] == '#' ? gold : ground;
    });
}

void paint_friezes(Canvas& canvas, double height, Motif motif, Colour ground) {
    for (const double y : {0.0, canvas.size().h - height}) {
        paint_frieze(canvas, {0, y, canvas.size().w, height}, motif, ground);
    }
}

} // namespace

void paint_score_plate(Canvas& canvas, Colour field) {
    const Box box = canvas.box().inset(2);
    paint_plate(canvas, pointed(box, 14), field, gold, 4);
    for (const double x : {box.x + 22, box.right() - 22}) {
        paint_gem(canvas, {x, box.centre().y}, 7, lit(field, 1.5));
    }
}

void paint_title(Canvas& canvas) {
    const Box box = canvas.box();
    // The 8 left above and below hold the upper and lower halves of the gems, whose radius is 6.5.
    const Box cloth{0, 8, box.w, box.h - 16};
    Mason(canvas, calm_finish)
        .courses(pointed(cloth, -8), 7, vertical(cloth, lit(plum, 1.35), lit(plum, 0.75)));
    for (const double y : {cloth.y, cloth.bottom()}) {
        const Point middle{box.centre().x, y};
        paint_embossed(canvas, symmetric("M0 -2.2 L101 0 L0 2.2").placed(middle), gold, 0.8);
        paint_gem(canvas, middle, 6.5, amethyst);
    }
}

void paint_notice(Canvas& canvas) {
    const Box box = canvas.box().inset(3);
    paint_plate(canvas, pointed(box, 22), lit(crimson, 0.8), gold, 4.5);
    for (const double x : {box.x + 35, box.right() - 35}) {
        const Point centre{x, box.centre().y};
        paint_embossed(canvas, symmetric("M0 -16 L16 13 L0 13").placed(centre), gold, 1.5);
        // Half a stroke and the dot under it, mirrored into an exclamation mark.
        canvas.fill(symmetric("M0 -7 L2.2 -7 L1.4 4 L0 4 O0 8.5 2").placed(centre), ink);
    }
}

void paint_banner(Canvas& canvas, Colour field, Colour metal) {
    constexpr double tail_length = 56;
    constexpr double tail_drop = 20;
    const auto [width, height] = canvas.size();
    const Box front{tail_length, 6, width - 2 * tail_length, height - 20};
    for (const double x : {4.0, width - 4 - 2 * tail_length}) {
        // Tails start 20 below the top of the front and end 10 below its foot. On a width of 680
        // the left one spans 4 to 116 while the front begins at 56, so 60 is hidden behind it.
        // They must therefore be painted first.
        const Box tail{x, front.y + tail_drop, 2 * tail_length, front.h - tail_drop / 2};
        paint_plate(canvas, pointed(tail, -26), lit(field, 0.7), lit(metal, 0.75), 5);
    }
    paint_glow(canvas, rectangle(front), faded(ink, 0.8), 6);
    paint_plate(canvas, rectangle(front), field, metal, 7);
    for (const Point corner : rectangle(front.inset(5)))
        paint_gem(canvas, corner, 10, lit(field, 1.6));
}

void paint_named_banner(Canvas& canvas, const Fonts& fonts, const std::string& name, Colour field) {
    paint_banner(canvas, field, gold);
    // The front is 6 from the top and 20 shorter than the canvas, so its middle lies 4 above the
    // canvas's.
    const Point centre = canvas.box().centre() + Point{0, -4};
    // The lettering is widened while it still sits at the origin; after placing, its offset would
    // be stretched too.
    paint_inlaid(canvas, fonts.lettering(name, {}, 80).widened(1.3).placed(centre), gold, 6.5, 4.5);
    for (const double offset : {-226.0, 226.0}) {
        paint_inlaid(canvas, star(centre + Point{offset, 0}, 30, 12, 8), gold, 5, 2.5);
    }
}

void paint_menu_lines(Canvas& canvas) {
    canvas.fill(rectangle(canvas.box()), faded(ink, 0.85));
    paint_friezes(canvas, 21, meander, night);
}

void paint_strip(Canvas& canvas) {
    Mason(canvas, calm_finish)
        .grid(canvas.box(), 109, 29, vertical(canvas.box(), rgb(0x0e1228), rgb(0x171d3e)));
    paint_friezes(canvas, 12, dentils, lit(turquoise, 0.5));
}

void paint_panel(Canvas& canvas) {
    // Six pixels a tile: the slices are cut along joints.
    constexpr int tiles = 16;
    const Box box = canvas.box();
    Mason(canvas).grid(box, tiles, tiles, plain(gold));
    // Leaves a frame one tile wide: 96 / 16 = 6.
    canvas.fill(rectangle(box.inset(box.w / tiles)), night);
    canvas.outline(rectangle(box.inset(9)), old_gold, 1);
    // The gems reach 9 + 8 = 17 from the edges, just short of the joint at 18.
    for (const Point corner : rectangle(box.inset(9))) paint_gem(canvas, corner, 8, turquoise);
}

} // namespace tessarim::painter
