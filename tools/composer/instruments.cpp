#include "instruments.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <numbers>
#include <span>

namespace tessarim::composer {
namespace {

/// A partial whose frequency is a multiple of the note's.
struct Overtone {
    double ratio;
    double level;
    double ring;
};

// Two overtones that nearly agree beat against each other, which is heard as shimmer.
constexpr auto glass = std::to_array<Overtone>({
    {1.000, 1.00, 1.00},
    {1.004, 0.30, 0.90},
    {2.000, 0.25, 0.55},
    {3.010, 0.12, 0.30},
    {4.170, 0.08, 0.16},
});

constexpr auto metal = std::to_array<Overtone>({
    {1.000, 1.00, 0.42},
    {1.009, 0.45, 0.36},
    {1.730, 0.45, 0.22},
    {2.330, 0.40, 0.16},
    {3.910, 0.22, 0.07},
});

// The low overtones are the board's and the brief high ones the tile's.
constexpr auto stone_on_wood = std::to_array<Overtone>({
    {0.47, 0.55, 0.110},
    {1.00, 1.00, 0.100},
    {1.62, 0.70, 0.075},
    {2.71, 0.55, 0.050},
    {4.35, 0.35, 0.032},
    {6.90, 0.20, 0.020},
    {9.80, 0.10, 0.012},
});

Wave strike(std::span<const Overtone> body, Pitch pitch) {
    const double seconds = std::ranges::max(body, {}, &Overtone::ring).ring;
    Wave wave(to_samples(seconds));
    for (const auto& [ratio, level, ring] : body) {
        add_partial(wave, {ratio * pitch.hertz(), level, ring});
    }
    fade(wave, 0.0008, seconds / 4);
    return wave;
}

} // namespace

Wave lyre(Pitch pitch, double seconds) {
    constexpr int harmonics = 10;
    constexpr double plucked_at = 0.22; // Of the string's length.
    constexpr double release = 0.45;

    const double hertz = pitch.hertz();
    const double ring = 5 * std::sqrt(220 / hertz); // Long strings ring longer.
    Wave wave(to_samples(seconds + release));
    for (int n = 1; n <= harmonics; ++n) {
        // A finger cannot move a harmonic that is at rest where it plucks.
        const double level = std::sin(n * std::numbers::pi * plucked_at) / std::pow(n, 1.6);
        add_partial(wave, {n * hertz, level, ring / std::pow(n, 0.8)});
    }
    fade(wave, 0.004, release);
    return wave;
}

Wave pad(Pitch pitch, double seconds) {
    constexpr double swell = 0.9;
    constexpr double ring = 60;
    constexpr double detune = 1.002; // A weaker second voice makes the tone drift like breath.

    const double hertz = pitch.hertz();
    Wave wave(to_samples(seconds + swell));
    add_partial(wave, {hertz, 1, ring});
    add_partial(wave, {hertz * detune, 0.3, ring});
    add_partial(wave, {2 * hertz / detune, 0.3, ring});
    add_partial(wave, {3 * hertz, 0.1, ring});
    fade(wave, swell, swell);
    return wave;
}

Wave chime(Pitch pitch) {
    return strike(glass, pitch);
}

Wave coin(Pitch pitch) {
    return strike(metal, pitch);
}

Wave knock(Pitch pitch) {
    return strike(stone_on_wood, pitch);
}

Wave swish() {
    Wave wave = noise(0.13, 1800, 5000);
    fade(wave, 0.09, 0.04);
    return wave;
}

} // namespace tessarim::composer
