#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "runtime/camera.h"

namespace tessarim {

struct Color {
    std::uint8_t red = 255;
    std::uint8_t green = 255;
    std::uint8_t blue = 255;

    bool operator==(const Color&) const = default;
};

struct Font {
    /// A family and a style, such as "Roboto Condensed:bold".
    std::string_view face;
    int size = 0;
    int line_height = 0;

    constexpr Font scaled(double factor) const {
        return {face, static_cast<int>(size * factor), static_cast<int>(line_height * factor)};
    }

    bool operator==(const Font&) const = default;
};

struct ImageFile {
    /// Relative to the game's data folder.
    std::string path;
    /// Pixels of the file per logical pixel.
    int density = 1;
};

struct Image {
    /// The first of these that can be read is shown.
    std::vector<ImageFile> files;
    Size size;
    /// The point of the image that stands at the position where it is drawn.
    Point origin;
};

struct DrawnImage {
    std::shared_ptr<const Image> image;
    /// In logical pixels of the image.
    Rect source;
    Rect bounds;
    double alpha = 1;
    Color tint{};
    bool mirrored = false;

    bool operator==(const DrawnImage&) const = default;
};

struct DrawnText {
    std::string text;
    Font font;
    Rect bounds;
    Color color;
    double alpha = 1;
    bool outlined = true;

    bool operator==(const DrawnText&) const = default;
};

struct DrawnFill {
    Rect bounds;
    Color color;
    double alpha = 1;

    bool operator==(const DrawnFill&) const = default;
};

/// One frame as a plain value, from back to front. Equal pictures look the same, which is how
/// the window knows that it need not draw.
struct Picture {
    Camera camera;
    std::vector<std::variant<DrawnImage, DrawnText, DrawnFill>> items;

    bool operator==(const Picture&) const = default;
};

} // namespace tessarim
