#pragma once

#include <memory>

#include "server/holdings.h"
#include "server/referee.h"

namespace tessarim::server {

/// What a visitor asks for when it takes a seat.
struct Wish {
    enum class Kind { host, join, quick };

    Kind kind = Kind::host;
    Deck deck;
    /// The room to join.
    std::string room_name{};

    bool operator==(const Wish&) const = default;
};

/// A player's place in a room. It waits until it has a referee or is given up.
struct Seat {
    protocol::SeatToken token;
    protocol::VisitorToken visitor;
    /// The visitor's, which answers for the seat.
    std::string network;
    Wish wish;
    std::string room_name;
    Role hc = Role::host;
    Time taken;
    Time heard;
    bool given_up = false;
    std::shared_ptr<Referee> referee{};
    /// Among the seats, by network.
    Holdings<protocol::SeatToken>::Place holding{};

    Phase phase() const;
    /// Whether its match is being played or picked, and so has a stake to lose.
    bool is_under_way() const;
    /// Whether the player has yet to begin a match here, and still can.
    bool is_fresh() const;
    /// Refuses the request if there is no match.
    Referee& match_referee() const;
    protocol::RoomView view(Time now) const;

    /// Brings the match up to date and notes a sign of life.
    void hear(Time now);
};

} // namespace tessarim::server
