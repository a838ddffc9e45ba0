#include "wave.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <random>

namespace tessarim::composer {
namespace {

constexpr double radians_per_hertz = 2 * std::numbers::pi / sample_rate;

/// The gain `step` samples into a rise of `length`, level at both ends.
double ease(std::size_t step, std::size_t length) {
    const double x = static_cast<double>(step) / static_cast<double>(length);
    return x * x * (3 - 2 * x);
}

} // namespace

void add_partial(Wave& wave, Partial partial) {
    const double angle = partial.hertz * radians_per_hertz;
    const double decay = std::pow(0.001, 1 / (partial.ring * sample_rate));
    // By then it has fallen 96 dB, the whole range of a 16-bit sample.
    const std::size_t length = std::min(wave.size(), to_samples(1.6 * partial.ring));

    // Each sample of a dying sine follows from the two before, far more cheaply than from sin().
    const double current_weight = 2 * decay * std::cos(angle);
    const double previous_weight = decay * decay;
    double previous = -partial.level * std::sin(angle) / decay;
    double current = 0;
    for (std::size_t i = 0; i < length; ++i) {
        wave[i] += current;
        const double next = current_weight * current - previous_weight * previous;
        previous = current;
        current = next;
    }
}

Wave noise(double seconds, double low_hertz, double high_hertz) {
    // The engine's numbers are the same in every standard library; a distribution's are not.
    std::mt19937 random;
    LowPass below_high(high_hertz);
    LowPass below_high_again(high_hertz);
    LowPass below_low(low_hertz);

    Wave wave(to_samples(seconds));
    for (double& sample : wave) {
        const double white = 2 * static_cast<double>(random()) / std::mt19937::max() - 1;
        const double dulled = below_high_again(below_high(white));
        sample = dulled - below_low(dulled);
    }
    return wave;
}

void fade(Wave& wave, double in_seconds, double out_seconds) {
    const std::size_t in = std::min(wave.size(), to_samples(in_seconds));
    const std::size_t out = std::min(wave.size(), to_samples(out_seconds));
    for (std::size_t i = 0; i < in; ++i) wave[i] *= ease(i, in);
    for (std::size_t i = 0; i < out; ++i) wave[wave.size() - 1 - i] *= ease(i, out);
}

LowPass::LowPass(double cutoff_hertz) : pull_(1 - std::exp(-cutoff_hertz * radians_per_hertz)) {}

} // namespace tessarim::composer
