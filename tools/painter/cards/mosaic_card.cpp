/*
 * Paints the tiled face of a card, and a back that depends on no card. paint_mosaic_card looks up
 * a frame by the card's level and hands it to the helpers, which lay the ground, the medallion and
 * the border before the subject, level, badge and values go on top. Tiles and strokes share one
 * canvas, so they cover each other in the order of the calls. The owner changes the ground and the
 * halo, while the level changes metal, rays, inlay and gems.
 */
#include "painter/cards/mosaic_card.h"

#include <optional>

#include "painter/cards/badges.h"
#include "painter/mosaic/ornaments.h"
#include "painter/palette.h"
#include "rules/catalogue.h"

namespace tessarim::painter {
namespace {

constexpr double ground_tile = 7;
constexpr double medallion_radius = 60;
constexpr double value_height = 28;
constexpr Size subject_size{116, 116};

/// The richness of a card level's frame.
struct Frame {
    // Also colours the rays, the medallion's ring and the number of the level.
    Colour metal;
    // Shared by the border and the medallion's ring.
    double width;
    int rays = 0;                  ///< of the star behind the medallion
    std::optional<Colour> inlay{}; ///< of a second row inside the frame
    std::optional<Colour> gems{};  ///< set into the frame
};

// One row for each level, in ascending order. Fields left out keep their defaults, so {clay, 4}
// has no rays, inlay or gems.
constexpr Table<CardLevel, Frame> frames{{{
    {clay, 4},
    {clay, 5},
    {clay, 5, 0, slate},
    {bronze, 5},
    {bronze, 5, 0, clay},
    {bronze, 5, 8, clay},
    {silver, 5, 8},
    {silver, 5, 12, slate},
    {silver, 5, 12, slate, turquoise},
    {gold, 5.5, 12, old_gold},
    {gold, 5.5, 16, old_gold, emerald},
    {gold, 5.5, 24, ivory, ruby},
    {pale_gold, 5.5, 20, turquoise, turquoise},
    {gold, 6, 28, amethyst, amethyst},
}}};

/// Blue is light and laid in rings, red dark and laid in lozenges: the hue is never the only sign.
void paint_ground(Mason& mason, Owner owner) {
    if (owner == Owner::blue) {
        mason.rings(rectangle(card_box), card_centre, ground_tile,
                    radial(card_centre, 150, rgb(0x48a4ff), rgb(0x1a50b8)));
        return;
    }
    const Glaze shading = radial(card_centre, 150, rgb(0xd0262c), rgb(0x7a101c));
    mason.diamonds(rectangle(card_box), card_centre, ground_tile, [&](Point at) {
        // Measures the turned offset from the centre in blocks of three tiles, 3 * 7 = 21 units.
        const Point along = rotated(at - card_centre, 0.125) * (1 / (3 * ground_tile));
        // Neighbouring blocks differ by one in the sum and so alternate: (0, 0) is light, (1, 0)
        // dark and (1, 1) light. The remainder is compared with 0 because an odd negative sum
        // gives -1.
        const bool dark = (std::lround(along.x) + std::lround(along.y)) % 2 != 0;
        return lit(shading(at), dark ? 0.68 : 1);
    });
}

void paint_medallion(Canvas& canvas, Mason& mason, const Frame& frame, Owner owner) {
    if (frame.rays > 0) {
        // Built about the origin and only then placed, so that the rotation leaves its centre on
        // the card's centre. Its inner radius of 56 is hidden by the ink disc of 61 that follows.
        const Shape rays = Shape(star({}, medallion_radius + 19, medallion_radius - 4, frame.rays))
                               .placed(card_centre, 1, 0.5 / frame.rays);
        canvas.outline(rays, ink, 2);
        mason.rings(rays, card_centre, 5, polished(frame.metal));
    }
    // Deep behind the subject, so that even one in the owner's own colour still stands out.
    const Glaze halo = owner == Owner::blue
                           ? radial(card_centre, medallion_radius, rgb(0x2a68d0), rgb(0x143484))
                           : radial(card_centre, medallion_radius, rgb(0x9c1c24), rgb(0x500a16));
    canvas.fill(circle(card_centre, medallion_radius + 1), ink);
    // With a width of 5 the halo ends at 55, where the ring begins that runs out to 60.
    mason.rings(circle(card_centre, medallion_radius - frame.width), card_centre, 6, halo);
    mason.ring(card_centre, medallion_radius, frame.width, polished(frame.metal));
}

void paint_frame(Canvas& canvas, Mason& mason, const Frame& frame) {
    constexpr double inlay_width = 3.2;
    const Box outer = card_box.inset(1);
    const double width = frame.width + (frame.inlay ? inlay_width : 0);
    // Both strokes are centred on the card's edge, so only their inner halves land on the canvas.
    // For a width of 5 + 3.2 = 8.2 the ink reaches 9.95 units inward and the border ends at 1 +
    // 8.2 = 9.2, which leaves a dark line of 0.75 inside it. The faint stroke reaches 2.25 further
    // as a shadow.
    canvas.outline(rectangle(card_box), faded(ink, 0.3), 2 * width + 8);
    canvas.outline(rectangle(card_box), ink, 2 * width + 3.5);
    mason.border(rectangle(outer), frame.width, polished(frame.metal));
    if (frame.inlay)
        mason.border(rectangle(outer.inset(frame.width)), inlay_width, plain(*frame.inlay));
    if (!frame.gems) return;
    // The loops run over the corners of a rectangle. The first sets gems in the corners of the
    // card, the second on its left and right sides, 47 units above and below the middle.
    for (const Point corner : rectangle(card_box.inset(9)))
        paint_gem(canvas, corner, 8, *frame.gems);
    for (const Point place : rectangle(box_around(card_centre, {card_size.w - 12, 94}))) {
        paint_gem(canvas, place, 6, *frame.gems);
    }
}

void paint_level(Canvas& canvas, const Fonts& fonts, CardLevel level) {
    const Contour plaque = chamfered(box_around(level_centre, {21, 19}), 4);
    paint_rimmed(canvas, plaque, night, 1.8);
    canvas.outline(plaque, frames[level].metal, 1.3);
    canvas.fill(fonts.lettering(std::to_string(level.value()), level_centre, 10),
                frames[level].metal);
}

void paint_values(Canvas& canvas, const Fonts& fonts, Sides sides) {
    for (const auto& [side, centre] : value_places) {
        const Shape value = fonts.lettering(value_text(sides[side]), centre, value_height);
        paint_glow(canvas, value, faded(ink, 0.8), 8);
        paint_rimmed(canvas, value, ivory, 3.2);
        // A stroke in the colour of the value itself thickens it by 0.3 units on each side.
        canvas.outline(value, ivory, 0.6);
    }
}

} // namespace

void paint_mosaic_card(Canvas& canvas, const Fonts& fonts, CardNumber card, Owner owner,
                       const Canvas& subject) {
    const Frame& frame = frames[level_of(card)];
    Mason mason(canvas, {0.12, 0.45}, card.value());
    paint_ground(mason, owner);
    paint_medallion(canvas, mason, frame, owner);
    paint_frame(canvas, mason, frame);
    canvas.draw(subject, box_around(card_centre, subject_size));
    paint_level(canvas, fonts, level_of(card));
    paint_badge(canvas, catalogue.card_el[index_of(card)], badge_centre, badge_size);
    // The left value is centred on x = 18 and the subject's box starts at x = 24, so the values
    // come last to stay on top where they meet.
    paint_values(canvas, fonts, catalogue.sides(index_of(card)));
}

void paint_card_back(Canvas& canvas) {
    Mason mason(canvas);
    mason.diamonds(rectangle(card_box), card_centre, ground_tile,
                   radial(card_centre, 140, rgb(0x5a2c94), rgb(0x1e1244)));
    // The shape holds just the polygon's contour, so front() loses nothing.
    const Contour lozenge =
        Shape(polygon({}, 94, 4)).widened(0.75).placed(card_centre).contours.front();
    mason.rings(lozenge, card_centre, 6, radial(card_centre, 90, lapis, night));
    mason.border(lozenge, 4.5, polished(gold));
    paint_inlaid(canvas, star(card_centre, 44, 19, 8), gold, 5, 2);
    paint_gem(canvas, card_centre, 15, turquoise);
    // paint_frame does not read the rays, so the 0 only fills its place ahead of the inlay.
    paint_frame(canvas, mason, {gold, 5, 0, old_gold, turquoise});
}

} // namespace tessarim::painter
