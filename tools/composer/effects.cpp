#include "effects.h"

#include <array>

#include "instruments.h"
#include "reverb.h"

// The notes belong to the music's mode, so an effect never jars with it. The peaks leave room
// for a capture, a bonus and the music at once.
namespace tessarim::composer {
namespace {

constexpr Room table_top{.ring = 0.25, .wet = 0.04};
constexpr Room vault{.ring = 1.1, .wet = 0.1};

struct Hit {
    Pitch pitch;
    Cue cue;
};

// clang-format off
constexpr auto rising_chimes = std::to_array<Hit>({
    //       start gain  pan
    {"D5",  {0.10, 0.60, -0.5}},
    {"A5",  {0.17, 0.65, -0.3}},
    {"D6",  {0.24, 0.70, -0.1}},
    {"E6",  {0.30, 0.70,  0.1}},
    {"F#6", {0.36, 0.75,  0.3}},
    {"A6",  {0.42, 0.85,  0.5}},
    {"D7",  {0.50, 1.00,  0.0}},
    {"A7",  {0.61, 0.22, -0.6}},
    {"D8",  {0.70, 0.12,  0.6}},
});

// Unevenly spaced, as coins fall.
constexpr auto falling_coins = std::to_array<Hit>({
    //       start  gain  pan
    {"A6",  {0.000, 0.80, -0.2}},
    {"D7",  {0.065, 0.60,  0.3}},
    {"B6",  {0.105, 0.50, -0.4}},
    {"E7",  {0.180, 0.65,  0.2}},
    {"D7",  {0.215, 0.45, -0.1}},
    {"F#7", {0.290, 0.55,  0.4}},
    {"A7",  {0.370, 0.70,  0.0}},
});
// clang-format on

/// A tile lands on one edge and then settles on the other.
Sound landing_tile() {
    Sound sound;
    sound.add(knock("A4"));
    sound.add(knock("B4"), {.start = 0.028, .gain = 0.25});
    return sound;
}

Sound finish(Sound sound, Room room, double seconds, double peak_decibels) {
    reverberate(sound, room);
    sound.remove_offset();
    sound.trim(seconds);
    sound.set_peak(peak_decibels);
    return sound;
}

} // namespace

Sound placement() {
    return finish(landing_tile(), table_top, 0.22, -5);
}

Sound capture() {
    Sound sound = landing_tile();
    sound.add(swish(), {.start = 0.03, .gain = 1.1, .pan = -0.2});
    sound.add(chime("A5"), {.start = 0.11, .gain = 0.45, .pan = -0.1});
    sound.add(knock("A5"), {.start = 0.17, .gain = 0.3, .pan = 0.2});
    sound.add(chime("D6"), {.start = 0.17, .gain = 0.6, .pan = 0.2});
    return finish(sound, table_top, 0.8, -5);
}

Sound bonus() {
    Sound sound;
    for (const auto& [pitch, cue] : rising_chimes) sound.add(chime(pitch), cue);
    return finish(sound, vault, 1.7, -8);
}

Sound coins() {
    Sound sound;
    for (const auto& [pitch, cue] : falling_coins) sound.add(coin(pitch), cue);
    return finish(sound, table_top, 0.8, -8);
}

} // namespace tessarim::composer
