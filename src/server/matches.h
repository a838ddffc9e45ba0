#pragma once

#include <deque>
#include <memory>
#include <unordered_map>

#include "server/random.h"
#include "server/referee.h"
#include "server/settings.h"

namespace tessarim::server {

using protocol::Receipt;

/// Every match by its receipt: whole while it has a room, and after that its outcome alone.
class Matches {
public:
    Matches(const Limits& limits, Dice& dice) : limits_(limits), dice_(dice) {}

    /// Deals a match. `heard` is when each seat last spoke.
    std::shared_ptr<Referee> start(const PerRole<Deck>& decks, PerRole<Time> heard, Time now);
    protocol::Outcome outcome(const Receipt& receipt, Time now);
    void sweep(Time now);

private:
    struct Filing {
        Receipt receipt;
        Time filed;
    };

    void file(const Referee& referee, Time now);
    void forget_oldest();

    const Limits& limits_;
    Dice& dice_;
    std::unordered_map<Receipt, std::shared_ptr<Referee>> live_;
    std::unordered_map<Receipt, protocol::Outcome> kept_;
    /// The oldest first.
    std::deque<Filing> filings_;
};

} // namespace tessarim::server
