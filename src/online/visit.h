#pragma once

#include "protocol/lobby.h"
#include "protocol/match.h"

namespace tessarim {

/// What the online objects carry from one room to the next.
struct Visit {
    /// The server's welcome; it lets the player keep one name from match to match.
    std::optional<protocol::Welcome> welcome;
    /// The match that the lobby has found, as it was dealt.
    protocol::Match match;
};

} // namespace tessarim
