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
public:
    std::size_t size() const { return entries_.size(); }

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
        for (std::size_t width = 0; width < widths_.size(); ++width) {
            const Width& groups = widths_[width];
            const std::size_t least = std::max(most + 1, groups.of(newcomer[width]) + 2);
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

    void add(const Key& key, const std::string& network) {
        const Widening widening = widening_of(network);
        Entry entry{.in_order = order_.insert(order_.end(), key)};
        for (std::size_t width = 0; width < widths_.size(); ++width) {
            Width& groups = widths_[width];
            const std::string& name = widening[width];
            Place& place = entry.places[width];
            place.group = &groups.groups.try_emplace(name, Group{name}).first->second;
            groups.change(*place.group, [&](Group& group) {
                place.free = group.free.insert(group.free.end(), key);
            });
        }
        entries_.emplace(key, std::move(entry));
    }

    /// Makes the entry its groups' most recently used.
    void use(const Key& key) {
        Entry* const entry = find(key);
        if (!entry) return;
        if (!entry->pinned) {
            for (Place& place : entry->places) {
                place.group->free.splice(place.group->free.end(), place.group->free, place.free);
            }
        }
        order_.splice(order_.end(), order_, entry->in_order);
    }

    /// Keeps the entry from being chosen to go, until `unpin`.
    void pin(const Key& key) {
        Entry* const entry = find(key);
        if (!entry || entry->pinned) return;
        entry->pinned = true;
        for (std::size_t width = 0; width < widths_.size(); ++width) {
            Place& place = entry->places[width];
            widths_[width].change(*place.group, [&](Group& group) {
                group.free.erase(place.free);
                ++group.pinned;
            });
        }
    }

    /// Lets the entry be chosen again, as if it had just been used.
    void unpin(const Key& key) {
        Entry* const entry = find(key);
        if (!entry || !entry->pinned) return;
        entry->pinned = false;
        for (std::size_t width = 0; width < widths_.size(); ++width) {
            Place& place = entry->places[width];
            widths_[width].change(*place.group, [&](Group& group) {
                --group.pinned;
                place.free = group.free.insert(group.free.end(), key);
            });
        }
    }

    void remove(const Key& key) {
        const auto found = entries_.find(key);
        if (found == entries_.end()) return;
        Entry& entry = found->second;
        for (std::size_t width = 0; width < widths_.size(); ++width) {
            Place& place = entry.places[width];
            widths_[width].change(*place.group, [&](Group& group) {
                if (entry.pinned) {
                    --group.pinned;
                } else {
                    group.free.erase(place.free);
                }
            });
        }
        order_.erase(entry.in_order);
        entries_.erase(found);
    }

private:
    struct Group {
        std::string name;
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

    /// Where an entry is in its group of one width.
    struct Place {
        Group* group = nullptr;
        /// Only while the entry is not pinned.
        typename std::list<Key>::iterator free{};
    };

    struct Entry {
        std::array<Place, std::tuple_size_v<Widening>> places{};
        typename std::list<Key>::iterator in_order;
        bool pinned = false;
    };

    Entry* find(const Key& key) {
        const auto found = entries_.find(key);
        return found == entries_.end() ? nullptr : &found->second;
    }

    std::array<Width, std::tuple_size_v<Widening>> widths_;
    std::unordered_map<Key, Entry> entries_;
    /// The least recently used first.
    std::list<Key> order_;
};

} // namespace tessarim::server
