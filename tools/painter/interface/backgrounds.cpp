/*
 * Paints three backgrounds as mosaics. Each hands a Mason an area and a function from a point to a
 * colour, and that function holds the design: sun rays, rings or a lattice. The menu then adds
 * ridges, stars and lit windows to its sky, where the order of the calls decides what covers what.
 */
#include "painter/interface/backgrounds.h"

#include <string_view>

#include "painter/drawing/path.h"
#include "painter/mosaic/mason.h"
#include "painter/palette.h"

namespace tessarim::painter {
namespace {

constexpr Point sun{640, 190};
constexpr double sun_radius = 165;
constexpr int sun_rays = 20;
constexpr double tile = 11;

/// From the sun outwards, one colour every dusk_step pixels.
constexpr Colour dusk[] = {rgb(0xffe9a0), rgb(0xf6a23c), rgb(0xc8503c), rgb(0x7e2858),
                           rgb(0x44205e), rgb(0x201a4e), rgb(0x12143a)};
constexpr double dusk_step = 118;

struct Ridge {
    Colour colour;
    std::string_view right_half; ///< x counts from the middle of the screen
};

constexpr double ridge_shading_depth = 260;

/// From the farthest to the nearest.
constexpr Ridge ridges[] = {
    {rgb(0x35205c),
     "M0 440 L110 420 L190 436 L300 384 L350 404 L452 306 L506 362 L556 330 L650 404 L650 730 L0 "
     "730"},
    {rgb(0x1c1c4c),
     "M0 486 L150 466 L270 486 L400 440 L470 452 L470 396 L464 396 L485 352 L506 396 L500 396 L500 "
     "426 L524 426 "
     "L524 372 L517 372 L543 310 L569 372 L562 372 L562 436 L584 436 L584 412 L598 382 L612 412 "
     "L612 462 L650 474 L650 730 L0 730"},
    {rgb(0x101838), "M0 600 C160 600 260 548 400 556 C500 562 560 592 650 580 L650 730 L0 730"},
};

constexpr Point stars[] = {{372, 96}, {452, 176}, {530, 112}, {590, 226}, {410, 252}};
// Each window lies in a tower of the second ridge, such as 485 between the walls at 470 and 500,
// so the two have to move together.
constexpr Point lit_windows[] = {{485, 412}, {543, 392}, {543, 424}, {598, 428}};

Colour dusk_sky(Point at) {
    const double distance = length(at - sun);
    const bool in_ray = std::cos(turns_of(at - sun) * full_turn * sun_rays) > 0;
    // The smaller factor stretches the colours outwards within a ray. At distance 236, twice
    // dusk_step, a ray is at step 1.68 and the gap beside it at 2.08, which is darker. Within
    // sun_radius there are no rays.
    const double step = (in_ray && distance > sun_radius ? 0.84 : 1.04) * distance / dusk_step;
    // Stops at the last pair, so that band + 1 stays in the table; farther out mix() clamps the
    // share and the last colour holds.
    const std::size_t band = std::min(static_cast<std::size_t>(step), std::size(dusk) - 2);
    return mix(dusk[band], dusk[band + 1], step - static_cast<double>(band));
}

} // namespace

void paint_menu_background(Canvas& canvas) {
    Mason mason(canvas, {0.1, 0.55});
    mason.rings(rectangle(canvas.box()), sun, tile, dusk_sky);
    mason.ring(sun, sun_radius + tile, tile, polished(gold));
    for (const auto& [colour, right_half] : ridges) {
        // Moves x = 0 to the sun's axis. The halves are 650 wide, so a ridge spans -10 to 1290.
        const Shape ridge = symmetric(right_half).placed({sun.x, 0});
        const Box upper{0, ridge.bounds().y, canvas.size().w, ridge_shading_depth};
        canvas.outline(ridge, lit(colour, 1.7), 5);
        mason.courses(ridge, tile - 2, vertical(upper, colour, lit(colour, 0.6)));
    }
    for (const double side : {-1.0, 1.0}) {
        for (const auto [x, y] : stars)
            canvas.fill(star({sun.x + side * x, y}, 9, 2.5, 4), pale_gold);
        for (const auto [x, y] : lit_windows) {
            canvas.fill(arch(box_around({sun.x + side * x, y}, {7, 13}), 2), gold);
        }
    }
}

void paint_match_background(Canvas& canvas) {
    const Point centre = canvas.box().centre();
    const Glaze shading = radial(centre, 780, rgb(0x1f4650), rgb(0x0a1420));
    Mason(canvas, calm_finish).rings(rectangle(canvas.box()), centre, tile, [&](Point at) {
        constexpr int rings_per_band = 8;
        // True for one ring in eight: distance 90 falls in ring 8, and 8 % 8 is 0.
        const bool band = static_cast<int>(length(at - centre) / tile) % rings_per_band == 0;
        return mix(shading(at), old_gold, band ? 0.13 : 0);
    });
}

void paint_hall_background(Canvas& canvas) {
    const Point centre = canvas.box().centre();
    const Glaze shading = radial(centre, 780, rgb(0x222c5c), rgb(0x0b0e24));
    Mason(canvas, calm_finish).diamonds(rectangle(canvas.box()), centre, tile, [&](Point at) {
        constexpr long lattice = 8;
        // Counts in tiles along axes turned by an eighth, so the lattice runs diagonally. A line
        // lies where a coordinate rounds to a multiple of 8, negative ones included. Lines
        // brighten the ground, and gold marks their crossings.
        const Point cell = rotated(at - centre, 0.125) * (1 / tile);
        const bool along = std::lround(cell.x) % lattice == 0;
        const bool across = std::lround(cell.y) % lattice == 0;
        if (along && across) return mix(shading(at), old_gold, 0.28);
        return lit(shading(at), along || across ? 1.22 : 1);
    });
}

} // namespace tessarim::painter
