#pragma once

#include <cassert>
#include <cstdint>
#include <iterator>
#include <random>
#include <utility>

namespace tessarim {

/// The game's one source of chance. It avoids the standard distributions, whose results differ
/// between libraries, so that a seed gives the same game everywhere.
class Random {
public:
    explicit Random(std::uint64_t seed) : engine_(seed) {}

    /// Takes a new seed, itself drawn at random.
    void reseed() { engine_.seed(engine_()); }

    /// A whole number from `low` to `high`, both included.
    int roll(int low, int high) {
        assert(low <= high);
        return low + static_cast<int>(engine_() % static_cast<std::uint64_t>(high - low + 1));
    }

    bool chance(int percent) { return roll(1, 100) <= percent; }

    /// One of the values, which must not be empty.
    auto choose(const auto& values) {
        return std::begin(values)[roll(0, static_cast<int>(std::size(values)) - 1)];
    }

    void shuffle(auto& values) {
        for (int last = static_cast<int>(std::size(values)) - 1; last > 0; --last) {
            std::swap(values[last], values[roll(0, last)]);
        }
    }

private:
    std::mt19937_64 engine_;
};

} // namespace tessarim
