/*
 * Paints the board and the marks that lie on it during a match. The board is laid field by field
 * with two masons, one for the metal frames and one with a calmer finish for the stone, and the
 * outer borders follow once the fields are done. The smaller pictures are drawn for canvases of a
 * fixed size and depend on the same rule that later layers cover earlier ones.
 */
#include "painter/interface/table.h"

#include "painter/cards/layout.h"
#include "painter/drawing/path.h"
#include "painter/mosaic/ornaments.h"
#include "painter/palette.h"

namespace tessarim::painter {
namespace {

constexpr int fields_per_side = 3;
constexpr double board_margin = 12;
// On the 524 by 671 board, equal margins of 12 and two gaps of 4 leave 164 by 213 for each field.
constexpr double field_gap = 4;

/// Stone of a neutral colour, on which neither owner's cards are at home.
void paint_field(Canvas& canvas, Mason& mason, Box field, Colour stone) {
    const Point centre = field.centre();
    mason.rings(rectangle(field), centre, 8, radial(centre, 140, stone, lit(stone, 0.6)));
    mason.rings(star(centre, 46, 22, 8), centre, 8, plain(mix(stone, clay, 0.16)));
    // The band lies just outside the star, whose points reach 46, and covers the rings beneath.
    mason.ring(centre, 56, 5, plain(mix(stone, old_gold, 0.28)));
    // The clip keeps the glow off the frame and the neighbouring fields.
    canvas.within(rectangle(field),
                  [&] { paint_glow(canvas, rectangle(field), faded(ink, 0.9), 10); });
}

void paint_mark(Canvas& canvas, const Fonts& fonts, const std::string& text, Colour ground,
                Colour letters) {
    const Contour plate = chamfered(canvas.box().inset(2.5), 7);
    // Half of this outline falls outside the plate, which is why the plate is inset by 2.5; the
    // fill then hides the other half.
    canvas.outline(plate, ink, 5);
    canvas.fill(plate, ground, lit(ground, 0.85));
    canvas.outline(plate, letters, 1.6);
    const Shape sign = fonts.lettering(text, canvas.box().centre(), 20);
    canvas.fill(sign, letters);
    canvas.outline(sign, letters, 0.8);
}

} // namespace

void paint_board(Canvas& canvas) {
    canvas.fill(rectangle(canvas.box()), ink);
    Mason frame(canvas);
    Mason mason(canvas, calm_finish);
    for (int row = 0; row < fields_per_side; ++row) {
        for (int column = 0; column < fields_per_side; ++column) {
            const Box field{board_margin + column * (card_size.w + field_gap),
                            board_margin + row * (card_size.h + field_gap), card_size.w,
                            card_size.h};
            // Growing the field by the gap and using the gap as the width makes the frame end
            // exactly at the field. Neighbours share a gap, which is painted again for the second
            // of them.
            frame.border(rectangle(field.inset(-field_gap)), field_gap, polished(old_gold));
            paint_field(canvas, mason, field,
                        (row + column) % 2 == 0 ? rgb(0x4a4450) : rgb(0x3c3846));
        }
    }
    frame.border(rectangle(canvas.box().inset(1)), 7, polished(gold));
    // Covers 8 to 11.6 from the canvas edge, on top of the outer fields' frames at 8 to 12, so it
    // must come after the loop.
    frame.border(rectangle(canvas.box().inset(8)), 3.6, plain(lit(turquoise, 0.6)));
    for (const Point corner : rectangle(canvas.box().inset(9)))
        paint_gem(canvas, corner, 8, turquoise);
}

void paint_card_place(Canvas& canvas) {
    const Contour recess = chamfered(canvas.box().inset(2), 8);
    canvas.fill(recess, faded(ink, 0.5), faded(ink, 0.3));
    Mason(canvas).border(recess, 4, plain(faded(old_gold, 0.16)));
    // card_centre is the middle only on a canvas of card_size.
    canvas.outline(star(card_centre, 30, 13, 8), faded(gold, 0.14), 2);
}

void paint_field_glow(Canvas& canvas) {
    canvas.fill(rectangle(canvas.box()), faded(gold, 0.2));
    paint_glow(canvas, rectangle(canvas.box()), gold, 24);
    Mason(canvas, {0.08, 0.7}).border(rectangle(canvas.box()), 5, polished(pale_gold));
}

void paint_turn_arrow(Canvas& canvas) {
    const Point top{canvas.box().centre().x, 0};
    paint_embossed(canvas, symmetric("M30 10 L70 8 L52 15 L24 20").placed(top), gold, 1.5);
    paint_inlaid(canvas, symmetric("M0 9 L32 3 L0 41").placed(top), gold, 5, 2);
    paint_gem(canvas, top + Point{0, 20}, 8, turquoise);
}

void paint_mark_plus(Canvas& canvas, const Fonts& fonts) {
    paint_mark(canvas, fonts, "+1", rgb(0x14903e), white);
}

void paint_mark_minus(Canvas& canvas, const Fonts& fonts) {
    // The sign is the minus U+2212 and not a hyphen, so the font needs that glyph.
    paint_mark(canvas, fonts, "−1", ivory, rgb(0xb80f28));
}

} // namespace tessarim::painter
