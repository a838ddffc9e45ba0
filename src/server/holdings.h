#pragma once

#include <algorithm>
#include <list>
#include <optional>
#include <set>
#include <string>
#include <unordered_map>
#include <vector>

#include "server/networks.h"

namespace tessarim::server {

/// Who holds the entries of a bounded table, and in which order they were last used: by each
/// network, by each wider group of addresses around it (`widening_of`) and in all. When the table
/// is full, the group that holds the most gives up the entry that it has left alone longest, so
/// that a crowd from a few hundred addresses, or from the many networks of one /32, can never shut
/// a newcomer out; failing that, an entry that has long been left alone may go. A pinned entry
/// counts for its groups all the same, but is never chosen to go.
template <class Key>
class Holdings {
    struct Group;

public:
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
            typename std::list<Key>::iterator free{};
        };

        std::array<Spot, std::tuple_size_v<Widening>> spots{};
        typename std::list<Key>::iterator in_order{};
        bool pinned = false;
    };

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
    /// than refusing. The candidate that holds the most, the narrowest of equals, gives up the
    /// entry that it has left alone longest. None of `spared` is chosen.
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
                const std::list<Key>& free = groups.groups.at(group->second).free;
                const auto key = std::ranges::find_if(free, [&](const Key& key) {
                    return std::ranges::find(spared, key) == spared.end();
                });
                if (key == free.end()) continue;
                victim = *key;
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
        // A group of one width that is the same as the narrower one would change no choice.
        for (std::size_t width = 0; width < widths_.size() && !widening[width].empty(); ++width) {
            Width& groups = widths_[width];
            const auto [found, is_new] = groups.groups.try_emplace(widening[width]);
            if (is_new) found->second.name = widening[width];
            auto& spot = place.spots[width];
            spot.group = &found->second;
            groups.change(*spot.group, [&](Group& group) {
                spot.free = group.free.insert(group.free.end(), key);
            });
        }
        return place;
    }

    /// Makes the entry its groups' most recently used.
    void use(Place& place) {
        if (!place.pinned) {
            for (auto& spot : place.spots) {
                if (!spot.group) break;
                spot.group->free.splice(spot.group->free.end(), spot.group->free, spot.free);
            }
        }
        order_.splice(order_.end(), order_, place.in_order);
    }

    /// Keeps the entry from being chosen to go, until `unpin`.
    void pin(Place& place) {
        if (place.pinned) return;
        place.pinned = true;
        change_groups(place, [](Group& group, auto& spot) {
            group.free.erase(spot.free);
            ++group.pinned;
        });
    }

    /// Lets the entry be chosen again, as if it had just been used.
    void unpin(Place& place) {
        if (!place.pinned) return;
        place.pinned = false;
        const Key& key = *place.in_order;
        change_groups(place, [&key](Group& group, auto& spot) {
            --group.pinned;
            spot.free = group.free.insert(group.free.end(), key);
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
    struct Group {
        std::string name{};
        /// Those that are not pinned, the least recently used first.
        std::list<Key> free{};
        std::size_t pinned = 0;

        std::size_t count() const { return free.size() + pinned; }
    };

    /// The groups of one width.
    struct Width {
        std::size_t of(const std::string& name) const {
            const auto found = groups.find(name);
            return found == groups.end() ? 0 : found->second.count();
        }

        /// Keeps `by_count` up to date, and forgets the group once it holds nothing.
        template <class Change>
        void change(Group& group, Change change) {
            if (!group.free.empty()) by_count.erase({group.count(), group.name});
            change(group);
            if (!group.free.empty()) by_count.insert({group.count(), group.name});
            if (group.count() == 0) groups.erase(groups.find(group.name));
        }

        std::unordered_map<std::string, Group> groups;
        /// Each group that has an entry to give, by how many it holds in all.
        std::set<std::pair<std::size_t, std::string>> by_count;
    };

    template <class Change>
    void change_groups(Place& place, Change change) {
        for (std::size_t width = 0; width < widths_.size() && place.spots[width].group; ++width) {
            auto& spot = place.spots[width];
            widths_[width].change(*spot.group, [&](Group& group) { change(group, spot); });
        }
    }

    std::array<Width, std::tuple_size_v<Widening>> widths_;
    /// The least recently used first.
    std::list<Key> order_;
};

} // namespace tessarim::server
