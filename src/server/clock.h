#pragma once

#include <chrono>

namespace tessarim::server {

/// Only the listener reads it; everything else is told the time.
using Clock = std::chrono::steady_clock;
using Time = Clock::time_point;
using Duration = Clock::duration;

} // namespace tessarim::server
