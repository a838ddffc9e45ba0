#pragma once

#include <algorithm>
#include <cstdint>
#include <limits>
#include <list>
#include <map>
#include <optional>
#include <set>
#include <string>
#include <unordered_map>
#include <vector>

#include "server/networks.h"

namespace tessarim::server {

/// Who holds the entries of a bounded table, and in which order they were last used: by each
/// network, by each wider group of addresses around it (`widening_of`) and in all. When the table
/// is full, the group that holds the most gives up an entry, so that a crowd from a few hundred
/// addresses, or from the many networks of one /32, can never shut a newcomer out; failing that,
/// an entry that has long been left alone may go. Within a wider group, the narrower group that
/// holds the most gives it up, so that a household beside a crowd in the same /48 is the last to
/// pay for the crowd. A pinned entry counts for its groups all the same, but is never chosen to
/// go; a group of each width may have only so many pinned.
template <class Key>
class Holdings {
    struct Group;
    /// An entry that may be chosen to go.
    struct Free {
        Key key;
        /// When it was last used, counted in uses.
        std::uint64_t used;
    };

public:
    /// How many entries a group of each width may have pinned at once.
    using PinLimits = std::array<std::size_t, std::tuple_size_v<Widening>>;

    /// Where an entry is held. The entry keeps it, and hands it back for every change.
    class Place {
    public:
        Place() = default;
        Place(Place&&) = default;
        Place& operator=(Place&&) = default;

    private:
        friend Holdings;

        /// In its group of each width, if it lies in one.
        struct Spot {
            Group* group = nullptr;
            /// Only while the entry is not pinned.
            typename std::list<Free>::iterator free{};
        };

        std::array<Spot, std::tuple_size_v<Widening>> spots{};
        typename std::list<Key>::iterator in_order{};
        bool pinned = false;
    };

    explicit Holdings(PinLimits most_pinned = unlimited()) : most_pinned_(most_pinned) {}

    std::size_t size() const { return order_.size(); }

    /// The entry that has been left alone longest of all, pinned or not.
    std::optional<Key> least_used() const {
        return order_.empty() ? std::nullopt : std::optional(order_.front());
    }

    /// How many entries the network holds.
    std::size_t of(const std::string& network) const { return widths_[0].of(network); }

    /// The entry that should go to make room for one more of `network`'s. Of each width, the
    /// group that holds the most of those that have an entry to give is a candidate if it holds at
    /// least two more than the newcomer's group of that width, so that taking from it is fairer
    /// than refusing. The candidate that holds the most, the narrowest of equals, gives up an
    /// entry: of its narrower groups the one that holds the most, down to a network, and there the
    /// entry left alone longest. Of narrower groups that hold as many, the one whose entry has been
    /// left alone longer gives it up. None of `spared` is chosen.
    std::optional<Key> victim_for(const std::string& network,
                                  const std::vector<Key>& spared = {}) const {
        const Widening newcomer = widening_of(network);
        std::optional<Key> victim;
        std::size_t most = 0;
        // A network that lies in no wider group is its own at every width.
        std::size_t newcomers = 0;
        for (std::size_t width = 0; width < widths_.size(); ++width) {
            const Width& groups = widths_[width];
            if (!newcomer[width].empty()) newcomers = groups.of(newcomer[width]);
            const std::size_t least = std::max(most + 1, newcomers + 2);
            for (auto group = groups.by_count.rbegin();
                 group != groups.by_count.rend() && group->first >= least; ++group) {
                const std::optional<Key> key = given_up_by(groups.groups.at(group->second), spared);
                if (!key) continue;
                victim = key;
                most = group->first;
                break;
            }
        }
        return victim;
    }

    [[nodiscard]] Place add(const Key& key, const std::string& network) {
        const Widening widening = widening_of(network);
        Place place;
        place.in_order = order_.insert(order_.end(), key);
        const std::uint64_t used = ++uses_;
        // A group of one width that is the same as the narrower one would change no choice.
        for (std::size_t width = 0; width < widths_.size() && !widening[width].empty(); ++width) {
            Width& groups = widths_[width];
            const auto [found, is_new] = groups.groups.try_emplace(widening[width]);
            if (is_new) found->second.name = widening[width];
            auto& spot = place.spots[width];
            spot.group = &found->second;
            if (width > 0) place.spots[width - 1].group->wider = spot.group;
        }
        change_groups(place, [&](Group& group, auto& spot) {
            spot.free = group.free.insert(group.free.end(), Free{key, used});
        });
        return place;
    }

    /// Makes the entry its groups' most recently used.
    void use(Place& place) {
        order_.splice(order_.end(), order_, place.in_order);
        if (place.pinned) return;
        const std::uint64_t used = ++uses_;
        for (auto& spot : place.spots) {
            if (!spot.group) break;
            Group& group = *spot.group;
            // Only the entry that a group has left alone longest ranks it in its wider group.
            const bool ranks = group.wider && spot.free == group.free.begin();
            if (ranks) group.wider->narrower.erase(group.rank());
            spot.free->used = used;
            group.free.splice(group.free.end(), group.free, spot.free);
            if (ranks) group.wider->narrower.emplace(group.rank(), &group);
        }
    }

    /// Keeps the entry from being chosen to go, until `unpin`, unless one of its groups has as
    /// many pinned as it may. Whether it is pinned.
    bool pin(Place& place) {
        if (place.pinned) return true;
        for (std::size_t width = 0; width < widths_.size() && place.spots[width].group; ++width) {
            if (place.spots[width].group->pinned >= most_pinned_[width]) return false;
        }
        place.pinned = true;
        change_groups(place, [](Group& group, auto& spot) {
            group.free.erase(spot.free);
            ++group.pinned;
        });
        return true;
    }

    /// Lets the entry be chosen again, as if it had just been used.
    void unpin(Place& place) {
        if (!place.pinned) return;
        place.pinned = false;
        const Key& key = *place.in_order;
        const std::uint64_t used = ++uses_;
        change_groups(place, [&](Group& group, auto& spot) {
            --group.pinned;
            spot.free = group.free.insert(group.free.end(), Free{key, used});
        });
    }

    void remove(Place& place) {
        const bool pinned = place.pinned;
        change_groups(place, [pinned](Group& group, auto& spot) {
            if (pinned) {
                --group.pinned;
            } else {
                group.free.erase(spot.free);
            }
        });
        order_.erase(place.in_order);
        place = {};
    }

private:
    /// Ranks the narrower groups of one group: those that hold the most first, and of equals the
    /// one whose entry has been left alone longest.
    struct Rank {
        std::size_t count;
        std::uint64_t least_used;

        bool operator<(const Rank& other) const {
            return count != other.count ? count > other.count : least_used < other.least_used;
        }
    };

    struct Group {
        std::string name{};
        /// Those that are not pinned, the least recently used first.
        std::list<Free> free{};
        std::size_t pinned = 0;
        /// The group of the next width that this one lies in, if any.
        Group* wider = nullptr;
        /// Those that lie in this one and have an entry to give.
        std::map<Rank, Group*> narrower{};

        std::size_t count() const { return free.size() + pinned; }
        /// Only while it has an entry to give.
        Rank rank() const { return {count(), free.front().used}; }
    };

    /// The groups of one width.
    struct Width {
        std::size_t of(const std::string& name) const {
            const auto found = groups.find(name);
            return found == groups.end() ? 0 : found->second.count();
        }

        /// Keeps `by_count` and the wider group's ranks up to date, and forgets the group once it
        /// holds nothing.
        template <class Change>
        void change(Group& group, Change change) {
            if (!group.free.empty()) {
                by_count.erase({group.count(), group.name});
                if (group.wider) group.wider->narrower.erase(group.rank());
            }
            change(group);
            if (!group.free.empty()) {
                by_count.insert({group.count(), group.name});
                if (group.wider) group.wider->narrower.emplace(group.rank(), &group);
            }
            if (group.count() == 0) groups.erase(groups.find(group.name));
        }

        std::unordered_map<std::string, Group> groups;
        /// Each group that has an entry to give, by how many it holds in all.
        std::set<std::pair<std::size_t, std::string>> by_count;
    };

    static PinLimits unlimited() {
        PinLimits limits;
        limits.fill(std::numeric_limits<std::size_t>::max());
        return limits;
    }

    /// The entry that the group gives up: its narrower group that holds the most does, down to a
    /// network, and there the one left alone longest.
    static std::optional<Key> given_up_by(const Group& group, const std::vector<Key>& spared) {
        for (const auto& [rank, narrower] : group.narrower) {
            if (const std::optional<Key> key = given_up_by(*narrower, spared)) return key;
        }
        if (!group.narrower.empty()) return std::nullopt;
        const auto free = std::ranges::find_if(group.free, [&](const Free& entry) {
            return std::ranges::find(spared, entry.key) == spared.end();
        });
        return free == group.free.end() ? std::nullopt : std::optional(free->key);
    }

    /// From the narrowest width to the widest, each group changed before the one it lies in.
    template <class Change>
    void change_groups(Place& place, Change change) {
        for (std::size_t width = 0; width < widths_.size() && place.spots[width].group; ++width) {
            auto& spot = place.spots[width];
            widths_[width].change(*spot.group, [&](Group& group) { change(group, spot); });
        }
    }

    PinLimits most_pinned_;
    std::array<Width, std::tuple_size_v<Widening>> widths_;
    /// The least recently used first.
    std::list<Key> order_;
    std::uint64_t uses_ = 0;
};

} // namespace tessarim::server
