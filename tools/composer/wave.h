#pragma once

#include <cstddef>
#include <vector>

namespace tessarim::composer {

inline constexpr int sample_rate = 44100;

constexpr std::size_t to_samples(double seconds) {
    return static_cast<std::size_t>(seconds * sample_rate + 0.5);
}

/// One channel of samples; full scale is 1.
using Wave = std::vector<double>;

/// One way in which a body vibrates: a sine that dies away.
struct Partial {
    double hertz;
    double level;
    double ring; ///< Seconds in which it falls by 60 dB.
};

/// Adds the partial from the first sample on.
void add_partial(Wave& wave, Partial partial);

/// Hiss between two frequencies, the same on every call.
Wave noise(double seconds, double low_hertz, double high_hertz);

/// Eases the start and the end to silence, since a wave that is cut off clicks.
void fade(Wave& wave, double in_seconds, double out_seconds);

/// Lets slow changes through and smooths those faster than its cutoff.
class LowPass {
public:
    explicit LowPass(double cutoff_hertz);

    double operator()(double sample) { return level_ += pull_ * (sample - level_); }

private:
    double pull_;
    double level_ = 0;
};

} // namespace tessarim::composer
