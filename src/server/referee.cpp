/*
 * Runs one match as a small state machine: playing leads to picking, to the end or to a
 * cancellation, and each change of phase goes through `enter`. No timer runs here. Deadlines are
 * worked out from `since_`, `heard_` and `grace_until_`, and take effect when `advance` is called,
 * which is why it has to come before other events.
 */
#include "server/referee.h"

#include <algorithm>

#include "protocol/timing.h"
#include "rules/catalogue.h"
#include "server/refusal.h"

namespace tessarim::server {

using protocol::Result;

Referee::Referee(protocol::Match deal, PerRole<Time> heard, Time now)
    : match_(std::move(deal)), since_(now), heard_(heard), grace_until_(now) {}

void Referee::advance(Time now) {
    if (is_in(Phase::playing)) enforce_time_limits(now);
    // The award is dated to the deadline, not to `now`, so a late call does not put off when the
    // match grows stale.
    if (is_in(Phase::picking) && now > deadline()) award_strongest(deadline());
}

void Referee::hear(Role seat, Time now) {
    // When the server's own line comes back, the first seat to get through must not win by it.
    if (is_away(seat, now) && is_away(other(seat), now)) grace_until_ = now + protocol::away_after;
    // Has to follow the check above, which needs to see the silence before this message.
    heard_[seat] = now;
}

void Referee::play(Role seat, Move move, Time now) {
    // Repeating a move that already got through, as after a lost reply, succeeds without effect,
    // even when it is the other seat's turn or the match has ended.
    if (has_played(seat, move)) return;
    require(is_in(Phase::playing) && match_.to_move() == seat, Status::not_allowed);
    require(present_position(match_, seat).allows(move), Status::not_allowed);

    // Comes after the checks, so a refused move does not bind the seat to its stake.
    commit(seat);
    match_.moves.push_back(move);
    since_ = now;
    if (match_.is_played_out()) count_cards(now);
}

void Referee::pick(Role seat, CardIndex card, Time now) {
    require(outcome_.result && outcome_.result->winner == seat, Status::not_allowed);
    // Stands before the check of the phase, because the first pick has ended the match and its
    // repetition should still succeed.
    if (outcome_.result->card == card) return;
    require(is_in(Phase::picking), Status::not_allowed);
    const std::vector<CardIndex> captured = captured_by(match_, seat);
    require(std::count(captured.begin(), captured.end(), card) > 0, Status::not_allowed);

    award(card, now);
}

void Referee::leave(Role seat, Time now) {
    if (is_in(Phase::playing)) forfeit(seat, now);
    // A winner who leaves gets the strongest card at once. The loser can leave during the pick
    // without changing anything.
    if (is_in(Phase::picking) && outcome_.result->winner == seat) award_strongest(now);
}

void Referee::cancel(Time now) {
    if (is_in(Phase::playing)) enter(Phase::cancelled, std::nullopt, now);
}

bool Referee::is_away(Role seat, Time now) const {
    return now - heard_[seat] > protocol::away_after;
}

std::chrono::seconds Referee::time_left(Time now) const {
    if (!is_in(Phase::playing) && !is_in(Phase::picking)) return {};
    // Rounded up, so that 1.2 seconds show as 2, and 0 appears only when nothing is left.
    return std::chrono::ceil<std::chrono::seconds>(std::max(deadline() - now, Duration::zero()));
}

bool Referee::is_stale(Time now) const {
    const bool ended = is_in(Phase::over) || is_in(Phase::cancelled);
    return ended && now - since_ > 2 * protocol::absence_limit;
}

bool Referee::has_played(Role seat, Move move) const {
    const auto found = std::find(match_.moves.begin(), match_.moves.end(), move);
    // A move does not say who made it, so its place in the list has to tell.
    return found != match_.moves.end() && match_.mover(found - match_.moves.begin()) == seat;
}

/// For the pending move or pick.
Time Referee::deadline() const {
    return since_ + (is_in(Phase::picking) ? protocol::pick_limit : protocol::move_limit);
}

Time Referee::deadline_of(Role seat) const {
    const Time gone = heard_[seat] + protocol::absence_limit;
    // The move limit binds only the seat whose turn it is, but silence can cost either seat the
    // match.
    return seat == match_.to_move() ? std::min(gone, deadline()) : gone;
}

/// Judges by how things stood when the limit ran out, so it does not matter how late this is.
void Referee::enforce_time_limits(Time now) {
    // The seat whose limit ends first is judged. If both end at the same moment, it is the client.
    const Role late =
        deadline_of(Role::host) < deadline_of(Role::client) ? Role::host : Role::client;
    const Time due = std::max(deadline_of(late), grace_until_);
    if (now <= due) return;

    // Looks at the moment of `due`, not at `now`. If both seats had fallen silent by then, neither
    // is to blame and nobody loses a card.
    if (is_away(late, due) && is_away(other(late), due)) {
        enter(Phase::cancelled, std::nullopt, due);
    } else {
        forfeit(late, due);
    }
}

void Referee::count_cards(Time now) {
    const std::optional<Role> winner = leader(match_);
    // Without a leader the match is over at once. Its result is there but names no winner, so
    // `pick` refuses both seats.
    enter(winner ? Phase::picking : Phase::over, Result{winner, false, std::nullopt}, now);
}

void Referee::forfeit(Role loser, Time now) {
    // A seat that has risked nothing can neither lose a card nor win one.
    if (committed_.host && committed_.client) {
        enter(Phase::over, Result{other(loser), true, match_.stakes[loser]}, now);
    } else {
        enter(Phase::cancelled, std::nullopt, now);
    }
}

void Referee::award(CardIndex card, Time now) {
    enter(Phase::over, Result{outcome_.result->winner, false, card}, now);
}

void Referee::award_strongest(Time now) {
    const auto weaker = [](CardIndex a, CardIndex b) {
        return catalogue.sides(a).sum() < catalogue.sides(b).sum();
    };
    // Never empty: a winner holds six cards or more, and brought five.
    const std::vector<CardIndex> captured = captured_by(match_, *outcome_.result->winner);
    award(*std::max_element(captured.begin(), captured.end(), weaker), now);
}

void Referee::enter(Phase phase, std::optional<Result> result, Time now) {
    outcome_ = {phase, result};
    // Starts the clock for what follows: the limit for the pick, or the wait until the ended match
    // is stale.
    since_ = now;
}

} // namespace tessarim::server
