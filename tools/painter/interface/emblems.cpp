/*
 * Draws the name, the card fan, the icon and the coins onto a canvas that the caller has already
 * sized. Letters are outlines in a common 100-unit space; they are scaled to their place and then
 * given metal, glow and gems. Painting goes from back to front, so the order of calls decides what
 * covers what. Some places derive from the canvas size, while others are fixed numbers that fit
 * the sizes listed in interface_files.cpp.
 */
#include "painter/interface/emblems.h"

#include <string_view>

#include "painter/cards/mosaic_card.h"
#include "painter/cards/subjects.h"
#include "painter/drawing/path.h"
#include "painter/mosaic/ornaments.h"
#include "painter/palette.h"

namespace tessarim::painter {
namespace {

// The letters stand on y = 100 and reach up to 0.
constexpr std::string_view letter_t =
    "M2 0 L82 0 L84 28 L78 28 Q72 13 54 13 L54 86 Q54 94 66 95 L66 100 L18 100 L18 95 "
    "Q30 94 30 86 L30 13 Q12 13 6 28 L0 28";
constexpr std::string_view letter_e =
    "M0 0 L68 0 L69 26 L63 26 Q60 13 44 13 L34 13 L34 42 L44 42 Q52 42 53 33 L58 33 L58 64 "
    "L53 64 Q52 55 44 55 L34 55 L34 87 L46 87 Q62 87 66 71 L72 71 L70 100 L0 100 L0 95 "
    "Q10 94 10 86 L10 14 Q10 6 0 5";
// The round letter passes both lines by 2, from -2 to 102, so the whole name is 104 high. Its
// middle stays at 50.
constexpr std::string_view letter_s =
    "M62 2 L63 30 L57 30 C53 16 44 11 35 11 C20 11 18 28 34 36 C52 45 68 51 68 72 "
    "C68 92 52 102 33 102 Q18 102 3 96 L1 67 L7 67 C11 83 22 90 33 90 C50 90 51 71 34 63 "
    "C16 54 2 48 2 28 C2 8 18 -2 35 -2 Q48 -2 62 2";
// The outline stops at 9 86 and counts on being closed back to 38 -2, which draws the outer side
// of the left leg. The triangle runs the opposite way round, so it cuts a hole under either common
// fill rule.
constexpr std::string_view letter_a =
    "M38 -2 L54 -2 L86 86 Q89 94 96 95 L96 100 L52 100 L52 95 Q63 94 60 86 L56 74 L28 74 L24 86 "
    "Q22 94 32 95 L32 100 L-2 100 L-2 95 Q6 94 9 86 M32 62 L52 62 L42 32";
constexpr std::string_view letter_r =
    "M0 0 L44 0 C82 0 84 44 56 52 L78 86 Q83 94 90 95 L90 100 L60 100 L36 57 L34 57 L34 86 "
    "Q34 94 43 95 L43 100 L0 100 L0 95 Q10 94 10 86 L10 14 Q10 6 0 5 "
    "M34 12 L34 46 C60 48 60 10 34 12";
constexpr std::string_view letter_i =
    "M0 0 L44 0 L44 5 Q34 6 34 14 L34 86 Q34 94 44 95 L44 100 L0 100 L0 95 Q10 94 10 86 L10 14 "
    "Q10 6 0 5";
// The width of 112 is the number by which paint_marl divides to size its mark.
constexpr std::string_view letter_m =
    "M0 0 L34 0 L56 60 L78 0 L112 0 L112 5 Q102 6 102 14 L102 86 Q102 94 112 95 L112 100 "
    "L69 100 L69 95 Q79 94 79 86 L79 32 L55 96 L47 96 L23 32 L23 86 Q23 94 33 95 L33 100 L0 100 "
    "L0 95 Q10 94 10 86 L10 14 Q10 6 0 5";

struct FannedCard {
    CardNumber card;
    Owner owner;
    // Gives both the place on the fan's arc and the tilt of the card, in whole turns: 0.057 is
    // about 20.5 degrees.
    double turns;
};

/// From the back of the fan to its front.
constexpr FannedCard fan[] = {
    {CardNumber(95), Owner::blue, -0.057}, {CardNumber(96), Owner::blue, 0.057},
    {CardNumber(80), Owner::red, -0.03},   {CardNumber(119), Owner::red, 0.03},
    {CardNumber(140), Owner::blue, 0},
};

Shape game_name() {
    constexpr double letter_gap = 5;
    Shape name;
    double x = 0;
    for (const auto letter :
         {letter_t, letter_e, letter_s, letter_s, letter_a, letter_r, letter_i, letter_m}) {
        const Shape shape = path(letter).placed({x, 0});
        name.contours.insert(name.contours.end(), shape.contours.begin(), shape.contours.end());
        // The bounds already include the letter's own offset, so x is absolute: the T ends at 84,
        // the E starts at 89 and ends at 161, and the first S is placed at 166.
        x = shape.bounds().right() + letter_gap;
    }
    return name;
}

// Scaling happens about the origin, so the scaled middle of the bounds is taken off the target.
// The T has its middle at 42 50; for scale 0.8 and centre 64 64 it moves by 30.4 24.
Shape centred(const Shape& shape, Point centre, double scale) {
    return shape.placed(centre - shape.bounds().centre() * scale, scale);
}

void paint_marl(Canvas& canvas, Point centre, double radius) {
    paint_embossed(canvas, circle(centre, radius), gold, 1.3);
    canvas.fill(circle(centre, radius * 0.78), lit(old_gold, 0.85), gold);
    const Shape mark = centred(path(letter_m), centre, radius / 112);
    // The outline goes first, so that the fill hides its inner half and the letter keeps its
    // shape.
    canvas.outline(mark, lit(old_gold, 0.5), radius / 10);
    canvas.fill(mark, pale_gold);
}

// Builds upwards from the foot, so that each coin covers part of the one below. Zero coins draw
// nothing.
void paint_coin_stack(Canvas& canvas, Point foot, int coins) {
    constexpr double radius = 27;
    constexpr double thickness = 8;
    constexpr double foreshortening = 0.4;
    // A circle of radius 10.8, widened 2.5 times, becomes an ellipse 27 by 10.8: the coin's top
    // seen at a slant.
    const Shape face = Shape(circle({}, radius * foreshortening)).widened(1 / foreshortening);
    const Shape edge = symmetric("M0 0 L27 0 L27 8 C27 14 14 19 0 19");
    // The coin count is the seed, so a stack leans the same way in each run, and two stacks of
    // equal height would lean alike.
    Random random(coins);
    Mason mason(canvas, {0.14, 0.55});
    for (int i = 1; i <= coins; ++i) {
        const Point top = foot + Point{random.jitter(2.5), -thickness * i};
        canvas.outline(edge.placed(top), ink, 2.4);
        mason.courses(edge.placed(top), 5, polished(lit(gold, 0.78)));
        paint_embossed(canvas, face.placed(top), gold, 0.8);
        canvas.outline(face.placed(top, 0.7), old_gold, 1.2);
    }
}

} // namespace

void paint_logo(Canvas& canvas) {
    const Point centre = canvas.box().centre();
    const Shape name = centred(game_name(), centre + Point{0, -12}, 1.02);
    paint_glow(canvas, name, faded(ink, 0.9), 17);
    canvas.outline(name.placed({0, 4}), ink, 12);
    paint_inlaid(canvas, name, gold, 6.5, 6);

    const Point below{centre.x, 150};
    paint_embossed(canvas, symmetric("M14 0 L40 -4 L310 0 L40 4").placed(below), gold, 2);
    paint_gem(canvas, below, 14, turquoise);
}

void paint_logo_emblem(Canvas& canvas, const Fonts& fonts) {
    constexpr double scale = 0.8;
    constexpr double shadow = 7;
    constexpr double fan_radius = 440;
    constexpr Size size{card_size.w * scale, card_size.h * scale};
    // The pivot lies 440 under the middle of the upright front card, whose top edge then has 7
    // above it for the glow.
    const Point pivot{canvas.box().centre().x, size.h / 2 + shadow + fan_radius};
    for (const auto& [card, owner, turns] : fan) {
        Canvas face(card_size, canvas.density());
        paint_mosaic_card(face, fonts, card, owner, mosaic_subject(fonts, card));
        const Point centre = pivot + polar(fan_radius, turns);
        // The glow falls on the cards already drawn, so it has to come before its own card.
        paint_glow(canvas, Shape(rectangle(box_around({}, size))).placed(centre, 1, turns), ink,
                   shadow);
        canvas.draw(face, box_around(centre, size), turns);
    }
}

void paint_icon(Canvas& canvas) {
    const Point centre = canvas.box().centre();
    const Contour edge = chamfered(canvas.box().inset(3), 16);
    paint_rimmed(canvas, edge, ink, 2);
    Mason mason(canvas);
    mason.diamonds(edge, centre, 10, [&](Point at) {
        // Diamonds on the diagonal have x + y equal to the width, 128 for the icon, up to
        // rounding. The added 1 puts them all on the blue side; the next ones lie at about 142.
        return at.x + at.y < canvas.size().w + 1 ? rgb(0x2a6ad8) : rgb(0xb01e2c);
    });
    mason.border(edge, 7, polished(gold));
    paint_inlaid(canvas, centred(path(letter_t), centre, 0.8), gold, 7, 4.5);
}

void paint_coin(Canvas& canvas) {
    paint_marl(canvas, canvas.box().centre(), canvas.size().w / 2 - 2);
}

void paint_coin_heap(Canvas& canvas) {
    struct Stack {
        Point foot;
        int coins;
    };
    // Ordered by the foot's y, so that nearer stacks cover those behind. The places are fixed for
    // a canvas of 268 by 213; the tallest stack has its top coin at 150 - 15 * 8 = 30.
    constexpr Stack stacks[] = {{{134, 150}, 15}, {{80, 156}, 10}, {{188, 156}, 12}, {{38, 178}, 4},
                                {{230, 178}, 6},  {{104, 182}, 5}, {{168, 184}, 7}};
    constexpr Point sparkles[] = {{52, 52}, {212, 28}, {244, 92}, {94, 22}};
    for (const auto& [foot, coins] : stacks) paint_coin_stack(canvas, foot, coins);
    paint_marl(canvas, {72, 186}, 23);
    paint_marl(canvas, {138, 176}, 33);
    for (const Point place : sparkles) canvas.fill(star(place, 12, 2.6, 4), pale_gold);
}

} // namespace tessarim::painter
