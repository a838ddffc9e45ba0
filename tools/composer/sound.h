#pragma once

#include <array>

#include "wave.h"

namespace tessarim::composer {

/// When, how loudly and from where a wave is heard.
struct Cue {
    double start = 0; ///< Seconds.
    double gain = 1;
    double pan = 0; ///< From -1, left, to 1, right.
};

/// A stereo mix, which grows to hold whatever is added.
struct Sound {
    std::array<Wave, 2> channels; ///< Left and right, equally long.

    std::size_t length() const { return channels[0].size(); }

    void add(const Wave& wave, Cue cue = {});

    /// Makes a loop: what rings on after `seconds` is heard over the beginning instead.
    void wrap(double seconds);

    /// Filters out what is too low to hear; a sharp blow leaves the wave off centre.
    void remove_offset();

    /// Ends the sound at `seconds`, fading through the last third.
    void trim(double seconds);

    /// Scales the sound so that its loudest sample is at `decibels` of full scale.
    void set_peak(double decibels);
};

} // namespace tessarim::composer
