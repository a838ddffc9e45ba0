#pragma once

#include <filesystem>
#include <functional>
#include <string_view>
#include <vector>

#include "painter/drawing/canvas.h"
#include "painter/drawing/fonts.h"

namespace tessarim::painter {

/// A folder of pictures that have the same number of pixels to a logical pixel.
struct ArtSet {
    std::string_view folder;
    double density;
};

constexpr ArtSet hd_set{"2023", 2};
constexpr ArtSet classic_set{"2018", 1};
constexpr ArtSet interface_set{"ui", 2};

class Studio;

/// Paints and saves a few pictures. Jobs share nothing that changes, so their order is free.
using Job = std::function<void(const Studio&)>;

/// What every job needs: the fonts and a place for its pictures.
class Studio {
public:
    explicit Studio(std::filesystem::path out_dir);

    const Fonts& fonts() const { return fonts_; }
    void save(const Canvas& picture, ArtSet set, std::string_view file) const;

    /// Runs the jobs on every core, and throws the error of one that fails.
    void run(const std::vector<Job>& jobs) const;

private:
    std::filesystem::path out_dir_;
    Fonts fonts_;
};

} // namespace tessarim::painter
