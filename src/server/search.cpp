/*
 * Finds a partner for a quick match among the seats that wait, by comparing the power of their
 * decks. `Rooms` adds and removes the seats; the search itself only picks one and leaves the
 * pairing to its caller.
 */
#include "server/search.h"

#include <cstdlib>
#include <limits>

#include "protocol/timing.h"
#include "rules/catalogue.h"

namespace tessarim::server {
namespace {

/// About a card level at first; within a minute any two decks will do.
long tolerated_gap(Duration waited) {
    constexpr int at_first = 10;
    constexpr int more_each_second = 3;
    // Whole seconds only: after 1.9 seconds the gap is 10 + 3 * 1 = 13, after 20 seconds 70.
    return at_first + more_each_second * (waited / std::chrono::seconds(1));
}

} // namespace

void Search::add(Seat& seat) {
    entries_.push_back({&seat, power_of(seat.wish.deck)});
}

void Search::remove(const Seat& seat) {
    std::erase_if(entries_, [&](const Entry& entry) { return entry.seat == &seat; });
}

Seat* Search::partner_for(const Seat& seat, Time now) const {
    const int own_power = power_of(seat.wish.deck);
    Seat* nearest = nullptr;
    int nearest_gap = std::numeric_limits<int>::max();
    for (const auto& [candidate, power] : entries_) {
        // Also skips the seat itself, which is in the list while it searches.
        if (candidate->visitor == seat.visitor) continue;
        if (now - candidate->heard > protocol::away_after) continue;
        const int gap = std::abs(power - own_power);
        // The earlier of the two counts, so a newcomer benefits from the other's long wait.
        const Duration waited = now - std::min(seat.taken, candidate->taken);
        if (gap < nearest_gap && gap <= tolerated_gap(waited)) {
            nearest = candidate;
            nearest_gap = gap;
        }
    }
    return nearest;
}

} // namespace tessarim::server
