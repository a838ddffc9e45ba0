/*
 * Turns a smooth sketch into a mosaic in place. The pixels are unpacked to plain colours and
 * grouped into clusters, then each pixel is repainted from its cluster's colour, with dark joints
 * and bright edges found by comparing the owners of neighbouring pixels. The random seed is fixed,
 * so the same sketch gives the same tiles.
 */
#include "painter/mosaic/tessellate.h"

#include <vector>

#include "painter/drawing/random.h"
#include "painter/mosaic/clusters.h"

namespace tessarim::painter {
namespace {

constexpr double unevenness = 0.11;
constexpr double grout_light = 0.46;
constexpr double edge_light = 1.1;
/// The share of the sketch that shows through a tile: enough to keep the glint in an eye.
constexpr double kept_detail = 0.3;
/// Tiles are opaque: what is fainter than this is left out, and what is firmer becomes solid.
constexpr double faint = 0.3;
constexpr double firm = 0.6;

// Stored channels are already multiplied by alpha, so they are divided by it here. The early
// return also keeps that division away from zero. An alpha of 0.45 becomes (0.45 - 0.3) / 0.3 =
// 0.5, and from 0.6 upwards it becomes 1.
Colour unpack(std::uint32_t pixel) {
    const double alpha = (pixel >> 24) / 255.0;
    if (alpha <= faint) return {0, 0, 0, 0};
    return faded(lit(rgb(pixel), 1 / alpha), std::min((alpha - faint) / (firm - faint), 1.0));
}

std::uint32_t pack(Colour colour, double alpha) {
    const auto byte = [=](double channel) {
        return static_cast<std::uint32_t>(channel * alpha * 255);
    };
    return byte(1) << 24 | byte(colour.r) << 16 | byte(colour.g) << 8 | byte(colour.b);
}

} // namespace

void tessellate(Canvas& sketch, double tile) {
    Raster raster{sketch.columns(), sketch.rows(), {}};
    raster.colours.reserve(sketch.pixels().size());
    for (const std::uint32_t pixel : sketch.pixels()) raster.colours.push_back(unpack(pixel));
    // The tile is given in logical pixels and the raster is in real ones: 6.2 at a density of 3
    // makes 18.6.
    const Clusters clusters = cluster(raster, tile * sketch.density());

    Random random(1);
    std::vector<double> lights(clusters.colours.size());
    for (double& light : lights) light = 1.04 + random.jitter(unevenness);

    std::vector<std::uint32_t> pixels(raster.colours.size());
    for (int y = 0; y < raster.rows; ++y) {
        for (int x = 0; x < raster.columns; ++x) {
            const std::size_t at = raster.index(x, y);
            const int owner = clusters.owners[at];
            const Colour original = raster.colours[at];
            // This must come before the owner is used as an index into the lights and colours.
            if (owner == Clusters::nobody) {
                pixels[at] = pack(original, original.a);
                continue;
            }
            const auto differs = [&](int dx, int dy) {
                return clusters.owners[raster.index(x + dx, y + dy)] != owner;
            };
            double light = lights[owner];
            // Looking only right and down puts the joint on one side of a boundary, one sketch
            // pixel wide. Unowned neighbours differ too, so the figure's lower right outline is
            // darkened as well.
            if (differs(1, 0) || differs(0, 1) || differs(1, 1)) {
                light *= grout_light;
            } else if (differs(-1, -1)) {
                light *= edge_light;
            }
            pixels[at] =
                pack(lit(mix(clusters.colours[owner], original, kept_detail), light), original.a);
        }
    }
    sketch.set_pixels(pixels);
}

} // namespace tessarim::painter
