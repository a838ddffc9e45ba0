#pragma once

#include <cstdint>
#include <random>

namespace tessarim::painter {

/// The standard distributions differ from one library to the next; the engine does not.
class Random {
public:
    explicit Random(std::uint32_t seed) : engine_(seed) {}

    /// From -reach to reach.
    double jitter(double reach) {
        return reach * (2.0 * static_cast<double>(engine_()) / std::mt19937::max() - 1);
    }

private:
    std::mt19937 engine_;
};

} // namespace tessarim::painter
