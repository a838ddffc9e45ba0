#pragma once

#include <algorithm>
#include <map>
#include <unordered_map>

#include "server/settings.h"

namespace tessarim::server {

/// Holds each key to a rate. It remembers only when a key will have paid off what it has used, and
/// keeps the keys in that order too, so that neither making room nor sweeping looks at any other.
template <class Key>
class Throttle {
public:
    explicit Throttle(Rate rate) : rate_(rate) {}

    bool allows(const Key& key, Time now) const {
        const auto found = debts_.find(key);
        if (found == debts_.end()) return true;
        return found->second.paid_off - now <= (rate_.burst - 1) * rate_.interval;
    }

    void charge(const Key& key, Time now) {
        auto found = debts_.find(key);
        if (found == debts_.end()) {
            if (debts_.size() >= max_keys) forgive_least();
            found = debts_.try_emplace(key, Debt{now, by_time_.end()}).first;
        } else {
            by_time_.erase(found->second.in_order);
        }
        Debt& debt = found->second;
        debt.paid_off = std::max(debt.paid_off, now) + rate_.interval;
        debt.in_order = by_time_.emplace(debt.paid_off, &found->first);
    }

    void sweep(Time now) {
        while (!by_time_.empty() && by_time_.begin()->first <= now) forgive_least();
    }

    /// How many debts it has looked at to make room or to sweep: as many as it forgot, however
    /// full the table.
    std::size_t looked_at() const { return looked_at_; }

private:
    static constexpr std::size_t max_keys = 20'000;

    /// Each key's, by when it will have paid off; of equals, the first charged first.
    using ByTime = std::multimap<Time, const Key*>;

    struct Debt {
        Time paid_off;
        typename ByTime::iterator in_order;
    };

    /// Makes room by forgetting the key that is nearest to having paid off, so that a full table
    /// lets the least of any debt go and turns nobody away.
    void forgive_least() {
        ++looked_at_;
        const auto least = by_time_.begin();
        debts_.erase(debts_.find(*least->second));
        by_time_.erase(least);
    }

    Rate rate_;
    /// The keys point into it, which moves no entry.
    std::unordered_map<Key, Debt> debts_;
    ByTime by_time_;
    std::size_t looked_at_ = 0;
};

} // namespace tessarim::server
