/*
 * Paints the flat face in layers from back to front: paper and edge, the owner's ground, the disc,
 * the subject, then the values, level and badge. Later layers cover earlier ones, so the order of
 * the calls matters. The owner decides the ground and the dark shade, and the card's level decides
 * the trim and the rays. Lengths are in the units of the card layout, whatever the density of the
 * canvas.
 */
#include "painter/cards/classic_card.h"

#include "painter/cards/badges.h"
#include "painter/cards/subjects.h"
#include "painter/palette.h"
#include "rules/catalogue.h"

namespace tessarim::painter {
namespace {

constexpr Colour print_blue = rgb(0x3f92e6);
constexpr Colour print_red = rgb(0xa8222e);
constexpr Colour paper = rgb(0xf6ecd4);
constexpr Box printed_area = card_box.inset(5);
constexpr double disc_radius = 53;
constexpr Size subject_size{94, 94};
constexpr Size value_tab{29, 36};
constexpr double value_height = 25;

/// Blue is light with rings, red dark with stripes: the hue is never the only sign.
void paint_ground(Canvas& canvas, Owner owner) {
    constexpr double spacing = 20;
    canvas.fill(rectangle(card_box), owner == Owner::blue ? print_blue : print_red);
    // A stripe joins the points where x + y equals step, and the bottom right corner has x + y =
    // 164 + 213 = 377, so the steps must run up to that sum to cover the card. The caller's clip
    // trims what runs over the edge.
    for (double step = 0; step < card_size.w + card_size.h; step += spacing) {
        if (owner == Owner::blue) {
            canvas.outline(circle(card_centre, step), faded(white, 0.14), spacing / 2);
        } else {
            canvas.line(Contour{{step, 0}, {0, step}}, faded(ink, 0.2), spacing / 3);
        }
    }
}

/// The disc behind the subject gains rays with each card level.
void paint_disc(Canvas& canvas, CardLevel level, Colour colour) {
    constexpr int first_level_with_rays = 4;
    constexpr int first_golden_level = 10;
    const Colour trim = level.value() >= first_golden_level ? gold : paper;
    if (level.value() >= first_level_with_rays) {
        // Level 4 passes 8 and level 10 passes 20. The inner radius of 51 lies under the trim
        // circle of 56, so no gap shows at the feet of the rays.
        canvas.fill(star(card_centre, disc_radius + 20, disc_radius - 2, 2 * level.value()), trim);
    }
    canvas.fill(circle(card_centre, disc_radius + 3), trim);
    canvas.fill(circle(card_centre, disc_radius), lit(colour, 0.6));
    canvas.outline(rounded(printed_area.inset(3), 5), trim, 1.5);
}

} // namespace

void paint_classic_card(Canvas& canvas, const Fonts& fonts, CardNumber card, Owner owner) {
    const Colour colour = owner == Owner::blue ? print_blue : print_red;
    const Colour dark = lit(colour, 0.3);
    canvas.fill(rectangle(card_box), paper);
    canvas.outline(rectangle(card_box), dark, 2);
    canvas.within(rounded(printed_area, 8), [&] { paint_ground(canvas, owner); });
    paint_disc(canvas, level_of(card), colour);
    canvas.draw(flat_subject(fonts, card), box_around(card_centre, subject_size));

    const Sides sides = catalogue.sides(index_of(card));
    for (const auto& [side, centre] : value_places) {
        const Contour tab = rounded(box_around(centre, value_tab), 8);
        // The stroke is centred on the edge of the tab, and the paper laid next covers its inner
        // half, so 1.5 of the 3 units stay visible.
        canvas.outline(tab, dark, 3);
        canvas.fill(tab, paper);
        canvas.fill(fonts.lettering(value_text(sides[side]), centre, value_height), dark);
    }
    canvas.fill(circle(level_centre, 10), dark);
    canvas.fill(fonts.lettering(std::to_string(level_of(card).value()), level_centre, 10), paper);
    paint_badge(canvas, catalogue.card_el[index_of(card)], badge_centre, badge_size);
}

} // namespace tessarim::painter
