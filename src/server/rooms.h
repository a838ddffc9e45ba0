#pragma once

#include "server/matches.h"
#include "server/search.h"
#include "server/throttle.h"
#include "server/visitors.h"

namespace tessarim::server {

/// Hands out seats and brings them together in pairs.
class Rooms {
public:
    Rooms(const Limits& limits, Dice& dice, Matches& matches);

    /// The same wish again gets the same seat while that is fresh; another wish gives it up.
    Seat& take_seat(Visitor& visitor, const Wish& wish, Time now);
    /// Null if there is no such seat.
    Seat* find(const SeatToken& token);
    /// Notes a sign of life of a seat whose request was accepted.
    void hear(Seat& seat, Time now);
    /// Pairs a seat that waits for a quick match, if a partner suits it by now.
    void look_for_partner(Seat& seat, Time now);
    void leave(Seat& seat, Time now);
    void sweep(Time now);

    int searching() const { return search_.size(); }

private:
    Seat* fresh_seat_of(const Visitor& visitor, Time now);
    Seat& host_of(const std::string& room_name, const Visitor& guest, Time now);
    Seat& add_seat(Visitor& visitor, const Wish& wish, Time now);
    std::optional<SeatToken> idle_seat(const std::vector<SeatToken>& spared, Time now) const;
    void drop(const SeatToken& token, Time now);
    /// Lets a seat give way again once its match is no longer under way.
    void unpin_when_over(Seat& seat);
    std::string unused_room_name();
    void start_waiting(Seat& seat, Time now);
    void stop_waiting(const Seat& seat);
    void pair(Seat& host, Seat& client, Time now);

    const Limits& limits_;
    Dice& dice_;
    Matches& matches_;
    std::unordered_map<SeatToken, Seat> seats_;
    /// The hosts that wait for a guest. Only these can be found by a room's name.
    std::unordered_map<std::string, Seat*> hosts_;
    Search search_;
    /// By network, with those whose match is under way pinned, as many as each /48 and /32 may.
    Holdings<SeatToken> holdings_;
    Throttle<std::string> seats_taken_;
    Throttle<std::string> seats_taken_by_network_;
    Throttle<std::string> wrong_guesses_;
    Throttle<std::string> wrong_guesses_by_network_;
};

} // namespace tessarim::server
