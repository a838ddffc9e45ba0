/*
 * Works out a seat's state on demand from its referee and `given_up`, so that no stored phase can
 * fall out of step with the match. Once there is a referee, its outcome alone decides the phase.
 */
#include "server/seat.h"

#include "server/refusal.h"

namespace tessarim::server {

Phase Seat::phase() const {
    if (referee) return referee->outcome().phase;
    return given_up ? Phase::cancelled : Phase::waiting;
}

bool Seat::is_under_way() const {
    return phase() == Phase::playing || phase() == Phase::picking;
}

bool Seat::is_fresh() const {
    // A match that was found can still be swapped for another wish until the player commits to it,
    // which a poll with `ready` does.
    return phase() == Phase::waiting || (phase() == Phase::playing && !referee->is_committed(hc));
}

Referee& Seat::match_referee() const {
    require(referee != nullptr, Status::not_allowed);
    return *referee;
}

protocol::RoomView Seat::view(Time now) const {
    protocol::RoomView view;
    view.room_name = room_name;
    view.hc = hc;
    view.phase = phase();
    // Without a match these fields keep their defaults.
    if (referee) {
        view.match = referee->match();
        view.result = referee->outcome().result;
        view.other_away = referee->is_away(other(hc), now);
        view.time_left = referee->time_left(now);
    }
    return view;
}

void Seat::hear(Time now) {
    // Polling must not keep a seat that was given up from expiring.
    if (!given_up) heard = now;
    if (!referee) return;
    referee->advance(now);
    referee->hear(hc, now);
}

} // namespace tessarim::server
