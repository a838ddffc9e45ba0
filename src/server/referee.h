#pragma once

#include "protocol/room.h"
#include "server/clock.h"

namespace tessarim::server {

using protocol::PerRole;
using protocol::Phase;
using protocol::Role;

/// Conducts one match from the deal to its end: checks the moves, keeps the time and decides
/// who takes which card. Call `advance` before anything else that happens at a later time.
class Referee {
public:
    /// `heard` is when each seat last spoke before the match.
    Referee(protocol::Match deal, PerRole<Time> heard, Time now);

    /// Acts on a time limit that has run out by now.
    void advance(Time now);
    void hear(Role seat, Time now);
    /// From here on the seat answers for its stake.
    void commit(Role seat) { committed_[seat] = true; }
    void play(Role seat, Move move, Time now);
    void pick(Role seat, CardIndex card, Time now);
    void leave(Role seat, Time now);
    /// Ends a match that is being played without a result, as when the server took a seat.
    void cancel(Time now);

    const protocol::Match& match() const { return match_; }
    const protocol::Outcome& outcome() const { return outcome_; }
    bool is_committed(Role seat) const { return committed_[seat]; }
    bool is_away(Role seat, Time now) const;
    std::chrono::seconds time_left(Time now) const;
    /// Whether the match ended so long ago that both seats have had their chance to see it.
    bool is_stale(Time now) const;

private:
    bool is_in(Phase phase) const { return outcome_.phase == phase; }
    bool has_played(Role seat, Move move) const;
    Time deadline() const;
    Time deadline_of(Role seat) const;

    void enforce_time_limits(Time now);
    void count_cards(Time now);
    void forfeit(Role loser, Time now);
    void award(CardIndex card, Time now);
    void award_strongest(Time now);
    void enter(Phase phase, std::optional<protocol::Result> result, Time now);

    protocol::Match match_;
    protocol::Outcome outcome_{Phase::playing, std::nullopt};
    /// When the present turn or phase began.
    Time since_;
    PerRole<Time> heard_;
    /// No seat runs out of time before this.
    Time grace_until_;
    PerRole<bool> committed_;
};

} // namespace tessarim::server
