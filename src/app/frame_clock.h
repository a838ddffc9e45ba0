#pragma once

#include <algorithm>
#include <chrono>
#include <thread>

#include "runtime/runtime.h"

namespace tessarim {

/// Keeps the game at its frame rate, whatever the display's.
class FrameClock {
public:
    /// Sleeps until a frame is due, and says how many are. When drawing is slow, several frames run
    /// for each one that is shown; after a long stall the lost time is given up.
    int wait() {
        constexpr Clock::rep most_frames_at_once = 6;
        std::this_thread::sleep_until(next_);
        const Clock::rep due = 1 + (Clock::now() - next_) / frame;
        next_ += due * frame;
        return static_cast<int>(std::min(due, most_frames_at_once));
    }

private:
    using Clock = std::chrono::steady_clock;
    static constexpr Clock::duration frame =
        Clock::duration(std::chrono::seconds(1)) / frames_per_second;

    Clock::time_point next_ = Clock::now();
};

} // namespace tessarim
