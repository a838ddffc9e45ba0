#pragma once

#include <chrono>

namespace tessarim::protocol {

constexpr std::chrono::milliseconds room_poll_interval{250};
constexpr std::chrono::milliseconds lobby_poll_interval{1000};

/// A seat that is silent for longer is shown to the other as away.
constexpr std::chrono::seconds away_after{5};
/// A seat that is silent for longer forfeits.
constexpr std::chrono::seconds absence_limit{60};
/// A seat that takes longer over a move forfeits.
constexpr std::chrono::seconds move_limit{120};
/// After this the server picks for the winner.
constexpr std::chrono::seconds pick_limit{60};

} // namespace tessarim::protocol
