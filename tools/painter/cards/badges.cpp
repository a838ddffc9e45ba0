#include "painter/cards/badges.h"

#include <string_view>

#include "painter/drawing/path.h"
#include "painter/palette.h"

namespace tessarim::painter {
namespace {

/// Drawn about the origin in a square of this size.
constexpr double design_size = 100;

struct Badge {
    Colour ground;
    Colour emblem_colour;
    std::string_view right_half;
    std::string_view emblem;
};

constexpr Badge badges[element_count] = {
    // holy: a spark on a star
    {rgb(0xfff3cf), rgb(0xc47a08),
     "M0 -47 L14 -33 L33 -33 L33 -14 L47 0 L33 14 L33 33 L14 33 L0 47",
     "M0 -31 Q5 -5 31 0 Q5 5 0 31 Q-5 5 -31 0 Q-5 -5 0 -31"},
    // earth: mountains on a square
    {rgb(0x96602c), rgb(0xffe7b8), "M0 -38 L38 -38 L38 38 L0 38",
     "M-29 23 L-8 -24 L6 4 L14 -9 L29 23"},
    // water: waves on a drop
    {rgb(0x1b8fe8), white, "M0 -47 C14 -28 37 -12 37 12 C37 33 20 46 0 46",
     "M-23 0 Q-12 -12 0 -3 Q12 5 23 -5 L23 6 Q12 16 0 8 Q-12 -1 -23 11 "
     "M-21 19 Q-11 7 0 16 Q11 24 21 14 L19 26 Q10 34 0 27 Q-10 19 -18 29"},
    // poison: a skull on a hexagon
    {rgb(0x7fd02c), rgb(0x142a0c), "M0 -46 L40 -23 L40 23 L0 46",
     "M0 -27 C28 -27 30 6 14 12 L13 26 L-13 26 L-14 12 C-30 6 -28 -27 0 -27 "
     "M-3 -8 C-20 -16 -20 8 -4 2 M4 2 C20 8 20 -16 3 -8 M0 6 L-4 14 L4 14"},
    // shadow: a crescent on a disc
    {rgb(0x4a2088), rgb(0xeedcff), "M0 -43 C24 -43 43 -24 43 0 C43 24 24 43 0 43",
     "M6 -28 C-16 -14 -4 22 27 10 C16 36 -27 32 -27 0 C-27 -18 -10 -31 6 -28"},
    // thunder: a bolt on a lozenge
    {rgb(0xffd91f), rgb(0x241a3a), "M0 -47 L45 0 L0 47", "M7 -31 L4 -6 L19 -6 L-7 31 L-4 6 L-19 6"},
    // wind: gusts on a clover
    {rgb(0x8cf0dc), rgb(0x0b4a50),
     "M0 -45 C14 -45 24 -36 24 -24 C52 -24 52 24 24 24 C24 36 14 45 0 45",
     "M-29 -11 L2 -11 C12 -11 10 -24 0 -20 C2 -36 28 -26 18 -9 Q14 -3 2 -3 L-29 -3 "
     "M-24 3 L14 3 C36 3 34 32 14 29 Q8 27 7 21 C22 27 26 11 14 11 L-24 11 "
     "M-16 17 L0 17 L0 24 L-16 24"},
    // fire: a flame on a triangle
    {rgb(0xf0541a), rgb(0xfff2a8), "M0 -46 L46 39 L0 39",
     "M1 -20 C3 -4 19 4 18 18 C17 34 -18 36 -18 18 C-18 12 -14 7 -11 3 L-7 12 C-10 0 -4 -10 1 -20"},
};

} // namespace

void paint_badge(Canvas& canvas, Element element, Point centre, double size) {
    if (element == Element::none) return;
    const Badge& badge = badges[static_cast<int>(element) - 1];
    const double scale = size / design_size;
    const Shape outline = symmetric(badge.right_half).placed(centre, scale * 0.94);

    canvas.outline(outline, ink, 11 * scale);
    canvas.fill(outline, lit(badge.ground, 1.15), lit(badge.ground, 0.82));
    canvas.outline(outline, ivory, 4 * scale);
    canvas.fill(path(badge.emblem).placed(centre, scale * 0.94), badge.emblem_colour);
}

} // namespace tessarim::painter
