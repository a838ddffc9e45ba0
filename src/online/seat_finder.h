#pragma once

#include "game/member.h"
#include "online/errand.h"
#include "online/visit.h"
#include "protocol/room.h"
#include "protocol/timing.h"

namespace tessarim {

/// Gets a seat in a room and waits there until the match is dealt, then starts it.
class SeatFinder {
public:
    SeatFinder(Context& game, Visit& visit) : game_(game), visit_(visit) {}

    /// `target` asks the server for the seat; `button` is lit until the search ends.
    void seek(std::string target, Member<OnlineGlobals::Waiting, bool> button);
    void cancel();
    bool is_seeking() const { return !target_.empty(); }

    void step();
    void on_reply(const HttpReply& reply);

private:
    void on_seat(const HttpReply& reply);
    void on_view(const HttpReply& reply);
    void give_up(const std::string& reason);
    void leave(const protocol::Seat& seat);
    void start(const protocol::RoomView& view);

    Context& game_;
    Visit& visit_;
    std::string target_;
    std::optional<protocol::Seat> seat_;
    Errand ask_{protocol::lobby_poll_interval};
    Errand poll_{protocol::room_poll_interval};
};

} // namespace tessarim
