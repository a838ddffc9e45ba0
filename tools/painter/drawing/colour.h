#pragma once

#include <algorithm>
#include <cstdint>

namespace tessarim::painter {

/// Channels from 0 to 1, not premultiplied.
struct Colour {
    double r = 0;
    double g = 0;
    double b = 0;
    double a = 1;
};

constexpr Colour rgb(std::uint32_t hex) {
    return {(hex >> 16 & 0xff) / 255.0, (hex >> 8 & 0xff) / 255.0, (hex & 0xff) / 255.0};
}

constexpr Colour faded(Colour colour, double alpha) {
    return {colour.r, colour.g, colour.b, colour.a * alpha};
}

/// Darker below 1, brighter above.
constexpr Colour lit(Colour colour, double light) {
    return {std::min(colour.r * light, 1.0), std::min(colour.g * light, 1.0),
            std::min(colour.b * light, 1.0), colour.a};
}

/// `from` at 0 and below, `to` at 1 and above.
constexpr Colour mix(Colour from, Colour to, double share) {
    const double t = std::clamp(share, 0.0, 1.0);
    return {from.r + (to.r - from.r) * t, from.g + (to.g - from.g) * t,
            from.b + (to.b - from.b) * t, from.a + (to.a - from.a) * t};
}

} // namespace tessarim::painter
