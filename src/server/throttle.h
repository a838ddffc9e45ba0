#pragma once

#include <algorithm>
#include <unordered_map>

#include "server/settings.h"

namespace tessarim::server {

/// Holds each key to a rate. It remembers only when a key will have paid off what it has used.
template <class Key>
class Throttle {
public:
    explicit Throttle(Rate rate) : rate_(rate) {}

    bool allows(const Key& key, Time now) const {
        const auto found = paid_off_.find(key);
        if (found == paid_off_.end()) return true;
        return found->second - now <= (rate_.burst - 1) * rate_.interval;
    }

    void charge(const Key& key, Time now) {
        if (paid_off_.size() >= max_keys && !paid_off_.contains(key)) forgive_least();
        Time& paid_off = paid_off_.try_emplace(key, now).first->second;
        paid_off = std::max(paid_off, now) + rate_.interval;
    }

    void sweep(Time now) {
        std::erase_if(paid_off_, [now](const auto& entry) { return entry.second <= now; });
    }

private:
    static constexpr std::size_t max_keys = 20'000;

    /// Makes room by forgetting the key that is nearest to having paid off, so that a full table
    /// lets the least of any debt go and turns nobody away.
    void forgive_least() {
        const auto least =
            std::min_element(paid_off_.begin(), paid_off_.end(),
                             [](const auto& a, const auto& b) { return a.second < b.second; });
        paid_off_.erase(least);
    }

    Rate rate_;
    std::unordered_map<Key, Time> paid_off_;
};

} // namespace tessarim::server
