/*
 * Splits a picture into patches by k-means over place and colour. Seeds are sown on a staggered
 * grid, and then each round gives the pixels to their cheapest seed and moves the seeds to the
 * mean of what they got. A seed's grain is measured once, at sowing, and turns the distance
 * measure so that patches become squares along nearby edges. The random seed is fixed, so the same
 * picture gives the same patches.
 */
#include "painter/mosaic/clusters.h"

#include <limits>

#include "painter/drawing/geometry.h"
#include "painter/drawing/random.h"

namespace tessarim::painter {
namespace {

constexpr int rounds = 4;
/// How much a difference in colour counts against a distance of one spacing.
constexpr double colour_weight = 14;
constexpr double seed_jitter = 0.16;

struct Seed {
    Point place;
    Colour colour;
    Point grain; ///< the direction of the square's sides, one over the spacing long
};

// Squared distance; alpha plays no part.
double difference(Colour a, Colour b) {
    return (a.r - b.r) * (a.r - b.r) + (a.g - b.g) * (a.g - b.g) + (a.b - b.b) * (a.b - b.b);
}

Colour colour_at(const Raster& raster, Point place) {
    return raster.colours[raster.index(static_cast<int>(place.x), static_cast<int>(place.y))];
}

/// A square looks the same after a quarter turn, so directions are averaged at four times their
/// angle.
Point grain_at(const Raster& raster, Point place, double spacing) {
    constexpr int reach = 2;
    const double step = spacing / 2;
    const auto tone = [&](Point at) {
        const Colour colour = colour_at(raster, at);
        // The added 1 separates opaque black, with tone 1, from a clear pixel, with tone 0, so a
        // dark figure's outline still counts as an edge.
        return (1 + colour.r + colour.g + colour.b) * colour.a;
    };
    Point sum;
    for (int row = -reach; row <= reach; ++row) {
        for (int column = -reach; column <= reach; ++column) {
            const Point at = place + Point{column * step, row * step};
            const Point slope{tone(at + Point{step, 0}) - tone(at - Point{step, 0}),
                              tone(at + Point{0, step}) - tone(at - Point{0, step})};
            // Slopes at 0.1 and 0.35 turns become 0.4 and 1.4, the same direction, and add up
            // instead of cancelling. Stronger edges weigh more.
            sum = sum + polar(length(slope), 4 * turns_of(slope));
        }
    }
    // Where the picture is flat the sum is zero and the square stands upright.
    return polar(1 / spacing, length(sum) > 0 ? turns_of(sum) / 4 : 0);
}

// The spacing must be positive, or the loops would not end.
std::vector<Seed> sow(const Raster& raster, double spacing) {
    Random random(1);
    std::vector<Seed> seeds;
    for (int row = 0; row * spacing < raster.rows; ++row) {
        for (int column = 0; column * spacing < raster.columns; ++column) {
            // Odd rows are shifted by half a spacing: for 10, row 0 starts at 2.5 and row 1 at
            // 7.5, before the jitter.
            const Point place = Point{column + 0.25 + row % 2 * 0.5 + random.jitter(seed_jitter),
                                      row + 0.5 + random.jitter(seed_jitter)} *
                                spacing;
            const Colour colour = colour_at(raster, place);
            if (colour.a > 0) seeds.push_back({place, colour, grain_at(raster, place, spacing)});
        }
    }
    return seeds;
}

// Each seed looks only at a window of reach pixels around it, which saves comparing all pixels
// with all seeds. Clear pixels, and those outside every window, stay with nobody. On equal cost
// the earlier seed wins.
std::vector<int> assign(const Raster& raster, const std::vector<Seed>& seeds, int reach) {
    std::vector<int> owners(raster.colours.size(), Clusters::nobody);
    std::vector<double> costs(owners.size(), std::numeric_limits<double>::max());
    for (int id = 0; id < std::ssize(seeds); ++id) {
        const auto [place, colour, grain] = seeds[id];
        const int left = std::max(0, static_cast<int>(place.x) - reach);
        const int top = std::max(0, static_cast<int>(place.y) - reach);
        const int right = std::min(raster.columns - 1, static_cast<int>(place.x) + reach);
        const int bottom = std::min(raster.rows - 1, static_cast<int>(place.y) + reach);
        for (int y = top; y <= bottom; ++y) {
            for (int x = left, at = y * raster.columns + left; x <= right; ++x, ++at) {
                const Colour& pixel = raster.colours[at];
                if (pixel.a == 0) continue;
                const double along = (x - place.x) * grain.x + (y - place.y) * grain.y;
                const double across = (x - place.x) * grain.y - (y - place.y) * grain.x;
                // The larger of the two distances makes the lines of equal cost squares; one
                // spacing costs 1. A difference of 0.1 in each channel costs 14 * 0.03 = 0.42.
                const double cost = std::max(along * along, across * across) +
                                    colour_weight * difference(pixel, colour);
                if (cost < costs[at]) {
                    costs[at] = cost;
                    owners[at] = id;
                }
            }
        }
    }
    return owners;
}

void move_to_means(const Raster& raster, const std::vector<int>& owners, std::vector<Seed>& seeds) {
    std::vector<int> counts(seeds.size());
    for (int y = 0, at = 0; y < raster.rows; ++y) {
        for (int x = 0; x < raster.columns; ++x, ++at) {
            if (owners[at] == Clusters::nobody) continue;
            Seed& seed = seeds[owners[at]];
            // A running mean: the first pixel has share 1 and wipes out the old value. Places 2, 4
            // and 9 give 2, 3 and 5. A seed without pixels keeps its place and colour.
            const double share = 1.0 / ++counts[owners[at]];
            seed.place = between(seed.place, {1.0 * x, 1.0 * y}, share);
            seed.colour = mix(seed.colour, raster.colours[at], share);
        }
    }
}

} // namespace

Clusters cluster(const Raster& raster, double spacing) {
    std::vector<Seed> seeds = sow(raster, spacing);
    Clusters clusters;
    for (int round = 0; round < rounds; ++round) {
        clusters.owners = assign(raster, seeds, static_cast<int>(spacing));
        move_to_means(raster, clusters.owners, seeds);
    }
    // The last move came after the last assignment, so these colours are the means for the owners
    // returned, and a seed's index is its cluster's number.
    for (const Seed& seed : seeds) clusters.colours.push_back(seed.colour);
    return clusters;
}

} // namespace tessarim::painter
