/*
 * Gives visitors seats, brings the seats together in pairs and clears them away. `seats_` owns
 * each seat, while `hosts_` and `search_` hold bare pointers to those that wait, so a seat must
 * leave them before it is erased. `take_seat` makes its checks first, then drops, leaves, adds and
 * pairs. A seat that is left stays in the table, cancelled or with its referee, until `sweep` or
 * `drop` erases it.
 */
#include "server/rooms.h"

#include "protocol/timing.h"
#include "server/refusal.h"

namespace tessarim::server {
namespace {

constexpr std::chrono::minutes longest_wait{30};

// Both seats of a match share one referee, so its word settles both. Without one, the seat's own
// silence counts.
bool has_expired(const Seat& seat, Time now) {
    return seat.referee ? seat.referee->is_stale(now) : now - seat.heard > protocol::absence_limit;
}

} // namespace

Rooms::Rooms(const Limits& limits, Dice& dice, Matches& matches)
    : limits_(limits),
      dice_(dice),
      matches_(matches),
      holdings_({limits.seats, limits.seats_kept_per_slash48, limits.seats_kept_per_slash32}),
      seats_taken_(limits.seats_per_address),
      seats_taken_by_network_(limits.seats_per_network),
      wrong_guesses_(limits.wrong_guesses_per_address),
      wrong_guesses_by_network_(limits.wrong_guesses_per_network) {}

Seat& Rooms::take_seat(Visitor& visitor, const Wish& wish, Time now) {
    Seat* const former = fresh_seat_of(visitor, now);
    // A repeated request is answered before the throttles are asked, so sending it again costs
    // nothing.
    if (former && former->wish == wish) {
        hear(*former, now);
        return *former;
    }
    // Only asks. `add_seat` makes the charge, so a request that is refused further down uses up
    // none of the rate.
    require(seats_taken_.allows(visitor.address, now), Status::slow_down);
    require(seats_taken_by_network_.allows(visitor.network, now), Status::slow_down);
    const bool joins = wish.kind == Wish::Kind::join;
    Seat* const host = joins ? &host_of(wish.room_name, visitor, now) : nullptr;
    std::optional<SeatToken> victim;
    // Leaving `former` would not free its place, as it stays in the table, so a full table needs a
    // victim even then.
    if (seats_.size() >= limits_.seats) {
        std::vector<SeatToken> spared;
        // Both are still used after `drop` has erased the victim, so neither may be chosen.
        for (const Seat* seat : {former, host}) {
            if (seat) spared.push_back(seat->token);
        }
        victim = holdings_.victim_for(visitor.network, spared);
        if (!victim) victim = idle_seat(spared, now);
        require(victim.has_value(), Status::server_full);
    }

    if (victim) drop(*victim, now);
    if (former) leave(*former, now);
    // Adding to an `unordered_map` moves no entry, so `host` still points to its seat.
    Seat& seat = add_seat(visitor, wish, now);
    if (host) {
        pair(*host, seat, now);
    } else {
        start_waiting(seat, now);
    }
    return seat;
}

Seat* Rooms::find(const SeatToken& token) {
    const auto found = seats_.find(token);
    return found == seats_.end() ? nullptr : &found->second;
}

void Rooms::hear(Seat& seat, Time now) {
    seat.hear(now);
    holdings_.use(seat.holding);
    // Comes after `seat.hear`, which advances the match and may find it over.
    unpin_when_over(seat);
}

void Rooms::unpin_when_over(Seat& seat) {
    if (seat.referee && !seat.is_under_way()) holdings_.unpin(seat.holding);
}

// Also called on each poll, because the gap in power that is tolerated grows with the wait. The
// partner found becomes the host, and the seat that asked becomes the client.
void Rooms::look_for_partner(Seat& seat, Time now) {
    if (seat.wish.kind != Wish::Kind::quick || seat.phase() != Phase::waiting) return;
    if (Seat* partner = search_.partner_for(seat, now)) pair(*partner, seat, now);
}

void Rooms::leave(Seat& seat, Time now) {
    if (seat.referee) {
        seat.referee->leave(seat.hc, now);
    } else {
        // Must come before `given_up` is set: `stop_waiting` does nothing for a seat that is no
        // longer waiting, and its pointer would outlive it in `hosts_` or `search_`.
        stop_waiting(seat);
        seat.given_up = true;
    }
}

void Rooms::sweep(Time now) {
    for (auto entry = seats_.begin(); entry != seats_.end();) {
        Seat& seat = entry->second;
        // Counts from `taken`, not `heard`, so polling does not prolong the wait. Once given up,
        // the seat's `heard` stands still, and it expires when that is more than `absence_limit`
        // ago; until then a poll still finds it and shows it as cancelled.
        if (!seat.referee && now - seat.taken > longest_wait) leave(seat, now);
        if (has_expired(seat, now)) {
            stop_waiting(seat);
            holdings_.remove(seat.holding);
            entry = seats_.erase(entry);
        } else {
            unpin_when_over(seat);
            ++entry;
        }
    }
    seats_taken_.sweep(now);
    seats_taken_by_network_.sweep(now);
    wrong_guesses_.sweep(now);
    wrong_guesses_by_network_.sweep(now);
}

Seat* Rooms::fresh_seat_of(const Visitor& visitor, Time now) {
    Seat* const seat = visitor.seat ? find(*visitor.seat) : nullptr;
    // Freshness depends on the phase, which may be out of date until the match is advanced.
    if (seat && seat->referee) seat->referee->advance(now);
    return seat && seat->is_fresh() ? seat : nullptr;
}

Seat& Rooms::host_of(const std::string& room_name, const Visitor& guest, Time now) {
    // Checked before the search, or a guesser would still learn which names are right.
    require(wrong_guesses_.allows(guest.address, now), Status::slow_down);
    require(wrong_guesses_by_network_.allows(guest.network, now), Status::slow_down);
    const auto host = hosts_.find(room_name);
    // A visitor's own room is answered, and charged, like a name that does not exist.
    if (host != hosts_.end() && host->second->visitor != guest.token) return *host->second;
    // Only a miss is charged. With the default 10 guesses and 6 seconds, ten misses at once leave
    // a debt of 60 seconds; `allows` accepts at most 9 * 6 = 54, so the next guess must wait 6
    // seconds.
    wrong_guesses_.charge(guest.address, now);
    wrong_guesses_by_network_.charge(guest.network, now);
    throw Refusal{Status::not_found};
}

Seat& Rooms::add_seat(Visitor& visitor, const Wish& wish, Time now) {
    const auto token = random_token<SeatToken>();
    seats_taken_.charge(visitor.address, now);
    seats_taken_by_network_.charge(visitor.network, now);
    visitor.seat = token;
    // With no referee the seat starts out waiting, and its role stays host unless `pair` makes it
    // the client.
    Seat& seat = seats_[token] = {.token = token,
                                  .visitor = visitor.token,
                                  .network = visitor.network,
                                  .wish = wish,
                                  .room_name = unused_room_name(),
                                  .taken = now,
                                  .heard = now};
    seat.holding = holdings_.add(token, visitor.network);
    return seat;
}

/// The seat that has been left alone longest, if it is away and has no match under way to lose.
std::optional<SeatToken> Rooms::idle_seat(const std::vector<SeatToken>& spared, Time now) const {
    const std::optional<SeatToken> idlest = holdings_.least_used();
    // Only this one candidate is looked at; if it is spared or still present, there is no victim.
    if (!idlest || std::ranges::find(spared, *idlest) != spared.end()) return std::nullopt;
    const Seat& seat = seats_.at(*idlest);
    if (seat.is_under_way() || now - seat.heard <= protocol::away_after) return std::nullopt;
    return idlest;
}

/// As if it had left first, but a match that is being played is cancelled: the server took the
/// seat, not its player. A seat whose match is under way is chosen for this only where its /48 or
/// /32 has more such seats than it may keep.
void Rooms::drop(const SeatToken& token, Time now) {
    Seat& seat = seats_.at(token);
    if (seat.referee) seat.referee->cancel(now);
    leave(seat, now);
    // The place in `holdings_` is kept in the seat, so it must be given back before the seat is
    // erased.
    holdings_.remove(seat.holding);
    seats_.erase(token);
}

/// Five digits can be read aloud in any language and typed on any keyboard.
std::string Rooms::unused_room_name() {
    for (;;) {
        std::string name = std::to_string(dice_.roll(10'000, 99'999));
        // Only the names of waiting hosts are taken; that of a room already paired may be drawn
        // again. With at most 20,000 seats by default, at least 70,000 of the 90,000 names are
        // free, so the loop soon ends.
        if (!hosts_.contains(name)) return name;
    }
}

void Rooms::start_waiting(Seat& seat, Time now) {
    if (seat.wish.kind == Wish::Kind::host) {
        hosts_[seat.room_name] = &seat;
    } else {
        // Added before the search, so that `pair` can take it out again in the same way as its
        // partner.
        search_.add(seat);
        look_for_partner(seat, now);
    }
}

void Rooms::stop_waiting(const Seat& seat) {
    // Needed for more than speed: the name of a paired host may belong to a new one by now, and
    // erasing it would hide that room.
    if (seat.phase() != Phase::waiting) return;
    if (seat.wish.kind == Wish::Kind::host) hosts_.erase(seat.room_name);
    if (seat.wish.kind == Wish::Kind::quick) search_.remove(seat);
}

void Rooms::pair(Seat& host, Seat& client, Time now) {
    const auto referee =
        matches_.start({host.wish.deck, client.wish.deck}, {host.heard, client.heard}, now);
    // Both must stop waiting before they get the referee, since from then on it decides their
    // phase and `stop_waiting` might pass them over.
    stop_waiting(host);
    stop_waiting(client);
    client.room_name = host.room_name;
    client.hc = Role::client;
    host.referee = client.referee = referee;
    // Until the match is decided, a crowd can take neither seat from its player, unless the
    // player's /48 or /32 already has as many kept as it may.
    holdings_.pin(host.holding);
    holdings_.pin(client.holding);
}

} // namespace tessarim::server
