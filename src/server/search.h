#pragma once

#include <vector>

#include "server/seat.h"

namespace tessarim::server {

/// The seats that wait for a quick match. A seat must be removed before it is destroyed.
class Search {
public:
    void add(Seat& seat);
    void remove(const Seat& seat);

    /// The present seat whose deck is nearest in power, if it is near enough for how long either
    /// of the two has waited.
    Seat* partner_for(const Seat& seat, Time now) const;
    int size() const { return static_cast<int>(entries_.size()); }

private:
    struct Entry {
        Seat* seat;
        int power;
    };

    /// In the order of arrival, which settles ties.
    std::vector<Entry> entries_;
};

} // namespace tessarim::server
