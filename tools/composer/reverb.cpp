#include "reverb.h"

#include <array>
#include <cmath>

namespace tessarim::composer {
namespace {

/// In samples. They are primes, so that echoes seldom coincide and colour the sound.
constexpr std::array<std::size_t, 8> path_lengths{1327, 1553, 1801, 2087, 2381, 2713, 3067, 3457};

constexpr double wall_cutoff_hertz = 5000;

/// The way from one wall to the next, on which a sound is delayed, dulled and weakened.
class Path {
public:
    Path(std::size_t length, double ring)
        : samples_(length),
          gain_(std::pow(0.001, static_cast<double>(length) / (ring * sample_rate))) {}

    double arriving() const { return samples_[position_]; }

    void send(double sample) {
        samples_[position_] = gain_ * wall_(sample);
        if (++position_ == samples_.size()) position_ = 0;
    }

private:
    Wave samples_;
    double gain_;
    LowPass wall_{wall_cutoff_hertz};
    std::size_t position_ = 0;
};

} // namespace

void reverberate(Sound& sound, Room room) {
    std::vector<Path> paths;
    for (std::size_t length : path_lengths) paths.emplace_back(length, room.ring);
    for (Wave& channel : sound.channels) channel.resize(channel.size() + to_samples(2 * room.ring));

    auto& [left, right] = sound.channels;
    for (std::size_t i = 0; i < sound.length(); ++i) {
        // Even paths belong to the left ear and odd ones to the right, which widens the room.
        std::array<double, 2> echoes{};
        for (std::size_t p = 0; p < paths.size(); ++p) echoes[p % 2] += paths[p].arriving();

        // Taking twice the mean from each path scatters it into all the others and adds no energy.
        const double scatter = 2 * (echoes[0] + echoes[1]) / path_lengths.size();
        const std::array dry{left[i], right[i]};
        for (std::size_t p = 0; p < paths.size(); ++p) {
            paths[p].send(dry[p % 2] + paths[p].arriving() - scatter);
        }

        left[i] += room.wet * echoes[0];
        right[i] += room.wet * echoes[1];
    }
}

} // namespace tessarim::composer
