/*
 * Paints the controls in layers, from the backing to the emblem, so later calls cover earlier
 * ones. The buttons, page arrows and level tiles share paint_raised() and add their own details on
 * its face; the exit, page cell, switch and HD sign build their own ground. Emblems are outlined
 * around {0, 0} and then placed, which lets one outline serve several positions and turns.
 */
#include "painter/interface/controls.h"

#include "painter/drawing/path.h"
#include "painter/mosaic/ornaments.h"
#include "painter/palette.h"

namespace tessarim::painter {
namespace {

constexpr Point level_emblem{64, 126};

/// A plate that stands up from the screen, with a shadow below it and light on its upper half.
void paint_raised(Canvas& canvas, Colour field, Colour metal, double border) {
    constexpr double lift = 2.5;
    Box face = canvas.box().inset(1.5);
    // Leaves room for the shadow, which is the face moved down by `lift`. On a canvas 60 high the
    // face runs from 1.5 to 56 and the shadow ends at 58.5.
    face.h -= lift;
    const double cut = std::min(face.h / 6, 11.0);
    paint_rimmed(canvas, Shape(chamfered(face, cut)).placed({0, lift}), lit(metal, 0.35), 1.2);
    paint_plate(canvas, chamfered(face, cut), field, metal, border);
    canvas.fill(inset(chamfered(face, cut), border + 1), faded(white, 0.12), faded(field, 0));
}

void paint_crossed_swords(Canvas& canvas) {
    const Shape blade = symmetric("M0 -34 L4.5 -26 L4 13 L0 13");
    const Shape hilt = symmetric("M0 12 L11 11 L11 16 L2.5 17 L2.5 26 L4.5 29 L0 33");
    // Blade and hilt turn about the same origin, so they stay together. The second sword is
    // painted whole over the first.
    for (const double turns : {-0.125, 0.125}) {
        paint_embossed(canvas, blade.placed(level_emblem, 1, turns), silver, 1.5);
        paint_embossed(canvas, hilt.placed(level_emblem, 1, turns), gold, 1.5);
    }
}

void paint_laurel(Canvas& canvas) {
    constexpr int leaves = 5;
    const Shape leaf = symmetric("M0 -9 Q8 0 0 8");
    for (const double side : {-1.0, 1.0}) {
        for (int i = 0; i < leaves; ++i) {
            // Leaves sit from 0.2 to 0.452 turns on either side, which keeps the wreath open at
            // the top and leaves a gap at the bottom, at 0.5. Each leans back by 0.19, so the
            // first stands almost upright.
            const double turns = side * (0.2 + 0.063 * i);
            const Point place = level_emblem + polar(28, turns) + Point{0, -3};
            paint_embossed(canvas, leaf.placed(place, 1, turns - side * 0.19), gold, 1.2);
        }
    }
    paint_embossed(canvas, star(level_emblem + Point{0, -4}, 19, 8, 5), gold, 1.5);
}

void paint_padlock(Canvas& canvas) {
    const Shape shackle =
        symmetric("M0 -24 C10 -24 15 -17 15 -8 L15 0 L9 0 L9 -8 C9 -14 6 -18 0 -18");
    const Colour iron = lit(silver, 0.6);
    paint_embossed(canvas, shackle.placed(level_emblem), iron, 1.5);
    // Painted after the shackle to hide its ends: the body's top is at 9 - 14 = -5, while the
    // shackle reaches down to 0.
    paint_embossed(canvas, rounded(box_around(level_emblem + Point{0, 9}, {40, 28}), 4), iron, 1.5);
    canvas.fill(path("O0 6 4.5 M-2 6 L2 6 L3 17 L-3 17").placed(level_emblem), ink);
}

// What sets one level state apart from another. The table of looks is indexed by the state's
// number, so a new state needs a row in the same place.
struct LevelLook {
    Colour field;
    Colour metal;
    void (*paint_emblem)(Canvas&);
};

/// In the order of LevelState.
constexpr LevelLook level_looks[] = {
    {rgb(0x2456c0), silver, paint_crossed_swords},
    {rgb(0x16744a), gold, paint_laurel},
    {rgb(0x2a2c36), slate, paint_padlock},
};

} // namespace

void paint_button(Canvas& canvas, Colour field, Colour metal) {
    paint_raised(canvas, field, metal, 4.5);
}

void paint_jewelled_button(Canvas& canvas, Colour field, Colour metal, Colour gems) {
    paint_raised(canvas, field, metal, 5.5);
    // The gems are centred 9 from the left, top and right, but 11 from the bottom, where the
    // shadow takes up room.
    const Box corners{9, 9, canvas.size().w - 18, canvas.size().h - 20};
    for (const Point corner : rectangle(corners)) paint_gem(canvas, corner, 7.5, gems);
}

void paint_exit(Canvas& canvas) {
    const Point centre = canvas.box().centre();
    // Taken from the width alone, so the canvas must be at least as high as it is wide.
    const double radius = centre.x - 2;
    paint_rimmed(canvas, circle(centre, radius), ink, 1.2);
    Mason(canvas, calm_finish)
        .rings(circle(centre, radius - 5), centre, 6,
               radial(centre, radius, crimson, lit(crimson, 0.6)));
    Mason(canvas).ring(centre, radius, 5, polished(gold));
    // The curve ends off the axis, at x = 8, and so becomes two arcs with a gap at the top for the
    // bar. line() keeps that gap open.
    const Shape power = symmetric("M0 13 C13 13 18 -3 8 -10 M0 -15 L0 -1").placed(centre);
    // The wider line shows as a border of 1.65 on each side of the ivory one.
    canvas.line(power, ink, 7.5);
    canvas.line(power, ivory, 4.2);
}

void paint_page_arrow(Canvas& canvas, Direction direction) {
    paint_raised(canvas, lapis, gold, 4.5);
    // The chevron is outlined pointing up, so a quarter turn either way aims it. It is placed 1
    // higher because the raised face is centred 1.25 above the canvas's middle.
    const Shape chevron = symmetric("M0 -18 L25 8 L17 15 L0 -1");
    const double turns = direction == Direction::right ? 0.25 : -0.25;
    paint_inlaid(canvas, chevron.placed(canvas.box().centre() + Point{0, -1}, 1, turns), gold, 5,
                 2);
}

void paint_page_cell(Canvas& canvas, Colour colour) {
    constexpr double margin = 2;
    const Box cell{margin, 0, canvas.size().w - 2 * margin, canvas.size().h};
    const Box tiles = cell.inset(1);
    canvas.fill(chamfered(cell, 1), ink);
    Mason(canvas, {0.1, 0.55})
        .grid(tiles, static_cast<int>(tiles.w / 7), 3,
              vertical(tiles, lit(colour, 1.15), lit(colour, 0.8)));
}

void paint_switch(Canvas& canvas, bool on) {
    constexpr double knob_radius = 23;
    const Box track = canvas.box().inset(5);
    paint_plate(canvas, chamfered(track, 13), on ? emerald : lit(slate, 0.55), on ? gold : slate,
                4);

    // Lets the knob stand out 2 beyond the track's end. On a canvas 100 wide the track is 90, the
    // reach 24 and the knob's outer edge at 97.
    const double reach = track.w / 2 + 2 - knob_radius;
    const Point knob = track.centre() + Point{on ? reach : -reach, 0};
    paint_rimmed(canvas, circle(knob, knob_radius), ink, 1.8);
    Mason(canvas, {0.1, 0.55})
        .rings(circle(knob, knob_radius), knob, knob_radius / 4,
               polished(on ? gold : lit(silver, 0.7)));
    paint_gem(canvas, knob, 11, on ? emerald : slate);
}

void paint_hd(Canvas& canvas, const Fonts& fonts) {
    const Contour edge = chamfered(canvas.box().inset(2), 9);
    paint_plate(canvas, edge, gold, gold, 4.5);
    Mason(canvas, {0.05, 0.8})
        .courses(inset(edge, 5.5), 6, vertical(canvas.box(), ivory, pale_gold));
    // Widened while still centred on {0, 0}; after placing, the stretch would also shift the
    // letters sideways.
    canvas.fill(fonts.lettering("HD", {}, 28).widened(1.3).placed(canvas.box().centre()), night);
}

void paint_level_tile(Canvas& canvas, LevelState state) {
    const LevelLook& look = level_looks[static_cast<int>(state)];
    paint_raised(canvas, look.field, look.metal, 6);
    look.paint_emblem(canvas);
}

} // namespace tessarim::painter
