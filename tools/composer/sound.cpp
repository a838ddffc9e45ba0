/*
 * Mixes single waves into a stereo sound and finishes the mix in place. Adding resizes both
 * channels alike, which lets length look at the left one alone. Wrapping, trimming and filtering
 * can change the loudest sample, so the peak is set last.
 */
#include "sound.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace tessarim::composer {

void Sound::add(const Wave& wave, Cue cue) {
    // Gains on a quarter circle keep the power the same wherever the wave stands.
    const double angle = (cue.pan + 1) * std::numbers::pi / 4;
    // In the middle both sides get 0.707 of the gain; at -1 the left gets all of it and the right
    // none.
    const std::array gains{cue.gain * std::cos(angle), cue.gain * std::sin(angle)};
    const std::size_t start = to_samples(cue.start);

    for (std::size_t side = 0; side < channels.size(); ++side) {
        Wave& channel = channels[side];
        channel.resize(std::max(channel.size(), start + wave.size()));
        for (std::size_t i = 0; i < wave.size(); ++i) channel[start + i] += gains[side] * wave[i];
    }
}

void Sound::wrap(double seconds) {
    const std::size_t loop = to_samples(seconds);
    for (Wave& channel : channels) {
        // The remainder lets a tail longer than the loop go round more than once. The loop must
        // hold at least one sample.
        for (std::size_t i = loop; i < channel.size(); ++i) channel[i % loop] += channel[i];
        channel.resize(loop);
    }
}

void Sound::remove_offset() {
    for (Wave& channel : channels) {
        LowPass offset(20);
        for (double& sample : channel) sample -= offset(sample);
    }
}

void Sound::trim(double seconds) {
    for (Wave& channel : channels) {
        channel.resize(to_samples(seconds));
        fade(channel, 0, seconds / 3);
    }
}

void Sound::set_peak(double decibels) {
    double peak = 0;
    for (const Wave& channel : channels) {
        for (double sample : channel) peak = std::max(peak, std::abs(sample));
    }
    // Silence has no peak to divide by.
    if (peak == 0) return;

    // For -18 dB and a peak of 0.5 this is 0.126 / 0.5, about 0.25. One gain for both sides keeps
    // the balance.
    const double gain = std::pow(10, decibels / 20) / peak;
    for (Wave& channel : channels) {
        for (double& sample : channel) sample *= gain;
    }
}

} // namespace tessarim::composer
