#pragma once

#include <vector>

#include "protocol/room.h"
#include "server/clock.h"
#include "server/http/asio.h"

namespace tessarim::server {

/// What the players of a run have in common.
struct Load {
    tcp::endpoint server;
    /// For each match, once its host has a room.
    std::vector<std::string> room_names;
    /// Nobody moves until everybody is in a match, so that all matches run at once.
    std::size_t players_in_match = 0;
    std::vector<Duration> reply_times{};
};

/// Plays one seat of a match to its end at the game's own pace, over a connection of its own.
/// Throws at the first reply that is not as it should be.
Task play(Load& load, std::size_t match, protocol::Role role);

} // namespace tessarim::server
