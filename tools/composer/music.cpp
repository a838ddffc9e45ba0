#include "music.h"

#include "instruments.h"
#include "reverb.h"
#include "score.h"

namespace tessarim::composer {
namespace {

constexpr Room hall{.ring = 2.4, .wet = 0.11};

/// Well below the effects, which must always be heard over it.
constexpr double peak_decibels = -18;

/// How a player plucks one step of the bar. Evenly struck notes would sound like a machine.
struct Touch {
    double late; ///< Seconds.
    double strength;
};

constexpr std::array<Touch, steps_per_bar> touches{{
    {0.000, 1.00},
    {0.014, 0.70},
    {0.004, 0.86},
    {0.016, 0.72},
    {0.006, 0.82},
    {0.018, 0.68},
}};

/// Which note of the chord each step plucks. The last step rests, so that the bar can breathe.
constexpr std::array<std::size_t, 5> arpeggio{0, 1, 2, 3, 2};

Cue pluck_cue(double bar_start, std::size_t step, double gain, double pan) {
    const auto [late, strength] = touches[step];
    return {bar_start + static_cast<double>(step) * step_seconds + late, gain * strength, pan};
}

void play_melody(Sound& sound, const Bar& bar, double start) {
    // The melody follows the bass by a hair, as when one hand rolls a chord.
    constexpr double roll = 0.02;
    for (std::size_t step = 0; step < steps_per_bar; ++step) {
        if (!bar.melody[step]) continue;
        std::size_t end = step + 1;
        while (end < steps_per_bar && !bar.melody[end]) ++end;
        const double seconds = static_cast<double>(end - step) * step_seconds;
        sound.add(lyre(*bar.melody[step], seconds), pluck_cue(start + roll, step, 1, 0.2));
    }
}

void play_arpeggio(Sound& sound, const Chord& chord, double start) {
    for (std::size_t step = 0; step < arpeggio.size(); ++step) {
        // The strings ring until the chord changes, and no longer, lest they clash with the next.
        const double seconds = bar_seconds - static_cast<double>(step) * step_seconds;
        sound.add(lyre(chord[arpeggio[step]], seconds), pluck_cue(start, step, 0.42, -0.3));
    }
}

void play_pad(Sound& sound, const Chord& chord, double start) {
    constexpr std::array pans{0.0, 0.6, -0.6, 0.3};
    for (std::size_t voice = 0; voice < chord.size(); ++voice) {
        sound.add(pad(chord[voice], bar_seconds), {start, 0.04, pans[voice]});
    }
}

} // namespace

Sound music() {
    Sound sound;
    double time = 0;
    for (const Bar& bar : score()) {
        play_melody(sound, bar, time);
        play_arpeggio(sound, bar.chord, time);
        play_pad(sound, bar.chord, time);
        time += bar_seconds;
    }
    reverberate(sound, hall);
    sound.wrap(time);
    sound.set_peak(peak_decibels);
    return sound;
}

} // namespace tessarim::composer
