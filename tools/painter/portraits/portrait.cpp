/*
 * Composes whole portraits in two styles from the same character and layout. The mosaic one paints
 * the figure on a canvas of its own, turns that into tiles, and sets it into a tiled niche inside
 * a frame; the classic one paints the smooth figure straight onto the canvas. Positions given in
 * the wardrobe's units are scaled by the layout, so halo and figure stay together at either size.
 */
#include "painter/portraits/portrait.h"

#include <cctype>

#include "painter/mosaic/ornaments.h"
#include "painter/mosaic/tessellate.h"
#include "painter/palette.h"
#include "painter/portraits/figure.h"

namespace tessarim::painter {
namespace {

/// In the wardrobe's coordinates.
constexpr double halo_radius = 80;
constexpr double ray_reach = 106;
constexpr Point halo_offset{0, -10};

Point halo_centre(const Composition& layout) {
    return layout.eyes + halo_offset * layout.scale;
}

Contour rays_of(const Setting& setting, const Composition& layout) {
    // The valleys of the star lie 4 units inside the halo, so the disc laid over it hides them and
    // the rays seem to grow from its edge. Callers check first that there are rays.
    return star(halo_centre(layout), ray_reach * layout.scale, (halo_radius - 4) * layout.scale,
                setting.rays);
}

Contour window_of(const Canvas& canvas, const Composition& layout) {
    // The frame's row starts 1 in from the canvas edge and is one frame wide, so the window begins
    // where it ends. The arched window shrinks by another half frame: with a frame of 8 it lies 13
    // from the edge.
    const Box inside = canvas.box().inset(layout.frame + 1);
    return layout.arched ? arch(inside.inset(layout.frame / 2), 1.4 * layout.frame)
                         : rectangle(inside);
}

Shape name_of(const Fonts& fonts, const Character& character, const Composition& layout) {
    // Works on a copy because the name in its own spelling is still needed for the file names.
    std::string name = character.name;
    for (char& letter : name) letter = static_cast<char>(std::toupper(letter));
    return fonts.lettering(name, layout.ribbon.centre(), layout.ribbon.h * 0.5);
}

void paint_niche(Canvas& canvas, const Setting& setting, const Composition& layout) {
    const Point centre = halo_centre(layout);
    const double radius = halo_radius * layout.scale;
    const double tile = 1.3 * layout.tile;
    Mason mason(canvas, {0.11, 0.5});
    // Wall, rays and disc share one centre and tile size, so their rings are concentric. They go
    // from back to front, and the metal ring comes last to cover the ragged edge of the disc.
    mason.rings(rectangle(canvas.box()), centre, tile,
                radial(centre, 2.4 * radius, setting.wall, lit(setting.wall, 0.4)));
    if (setting.rays > 0)
        mason.rings(rays_of(setting, layout), centre, tile, polished(lit(setting.metal, 0.85)));
    mason.rings(circle(centre, radius), centre, tile,
                radial(centre, radius, mix(setting.wall, ivory, 0.6), lit(setting.wall, 1.2)));
    mason.ring(centre, radius + 1, layout.tile, polished(setting.metal));
}

void paint_arch(Canvas& canvas, const Setting& setting, const Composition& layout) {
    // Uses the same contour that clipped the niche, so the metal row runs exactly along the
    // window's edge.
    Mason(canvas).border(window_of(canvas, layout), layout.frame, polished(setting.metal));
    for (const double x : {34.0, layout.size.w - 34})
        paint_gem(canvas, {x, 34}, 14, lit(setting.wall, 1.5));
    paint_gem(canvas, {layout.size.w / 2, 17}, 15, lit(setting.wall, 1.5));
}

} // namespace

void paint_mosaic_likeness(Canvas& canvas, const Character& character, const Composition& layout) {
    const Setting& setting = character.setting;
    // The figure needs its own canvas because tessellate rewrites every pixel it is given, and the
    // niche must not be cut into the figure's tiles.
    Canvas figure(layout.size, sketch_density);
    paint_figure(figure, character, layout.eyes, layout.scale);
    tessellate(figure, layout.tile);

    Mason mason(canvas);
    mason.diamonds(rectangle(canvas.box()), canvas.box().centre(), layout.frame,
                   plain(mix(setting.wall, night, 0.7)));
    canvas.within(window_of(canvas, layout), [&] {
        paint_niche(canvas, setting, layout);
        canvas.draw(figure, canvas.box());
    });
    canvas.outline(rectangle(canvas.box()), ink, 2 * layout.frame + 4);
    mason.border(rectangle(canvas.box().inset(1)), layout.frame, polished(setting.metal));
    if (layout.arched) paint_arch(canvas, setting, layout);
}

void paint_mosaic_portrait(Canvas& canvas, const Fonts& fonts, const Character& character,
                           const Composition& layout) {
    paint_mosaic_likeness(canvas, character, layout);
    // Comes after the likeness, since the ribbon lies over the lower part of the figure and the
    // frame.
    const Contour ribbon = pointed(layout.ribbon, layout.ribbon.h / 3);
    paint_plate(canvas, ribbon, mix(character.setting.wall, night, 0.7), character.setting.metal,
                layout.frame / 2);
    paint_rimmed(canvas, name_of(fonts, character, layout), ivory, 1);
}

void paint_classic_portrait(Canvas& canvas, const Fonts& fonts, const Character& character,
                            const Composition& layout) {
    const Setting& setting = character.setting;
    const Colour dark = lit(setting.wall, 0.35);
    canvas.fill(rectangle(canvas.box()), ivory);
    canvas.outline(rectangle(canvas.box()), dark, 2);
    // Keeps the wall, the rays and the figure's shoulders within the rounded panel; the label is
    // drawn afterwards, outside the clip.
    canvas.within(rounded(canvas.box().inset(layout.frame), 2 * layout.frame), [&] {
        canvas.fill(rectangle(canvas.box()), setting.wall);
        if (setting.rays > 0) canvas.fill(rays_of(setting, layout), setting.metal);
        canvas.fill(circle(halo_centre(layout), halo_radius * layout.scale),
                    mix(setting.wall, ivory, 0.45));
        paint_figure(canvas, character, layout.eyes, layout.scale);
    });
    const Contour label = rounded(layout.ribbon, layout.frame);
    canvas.outline(label, dark, 3);
    canvas.fill(label, ivory);
    canvas.fill(name_of(fonts, character, layout), dark);
}

} // namespace tessarim::painter
