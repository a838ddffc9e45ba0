#pragma once

#include <algorithm>
#include <vector>

#include "painter/drawing/colour.h"

namespace tessarim::painter {

struct Raster {
    int columns;
    int rows;
    std::vector<Colour> colours;

    /// A place beyond the edge stands for the nearest pixel.
    std::size_t index(int x, int y) const {
        return std::clamp(y, 0, rows - 1) * columns + std::clamp(x, 0, columns - 1);
    }
};

struct Clusters {
    static constexpr int nobody = -1;

    std::vector<int> owners;     ///< the cluster of each pixel
    std::vector<Colour> colours; ///< the mean of each cluster
};

/// Groups the visible pixels by place and colour (k-means) into patches about `spacing` wide.
/// Each patch tends to a square that is turned along the nearest edge in the picture.
Clusters cluster(const Raster& raster, double spacing);

} // namespace tessarim::painter
