#pragma once

#include <algorithm>
#include <list>
#include <optional>
#include <set>
#include <string>
#include <unordered_map>
#include <vector>

namespace tessarim::server {

/// Who holds the entries of a bounded table, and in which order they were last used, by each
/// holder and in all. When the table is full, the holder with the most gives up the entry that it
/// has left alone longest, so that a crowd from a few hundred addresses can never shut a newcomer
/// out; failing that, an entry that has long been left alone may go.
template <class Key>
class Holdings {
public:
    std::size_t size() const { return holder_of_.size(); }

    /// The entry that has been left alone longest of all.
    std::optional<Key> least_used() const {
        return order_.empty() ? std::nullopt : std::optional(order_.front());
    }

    std::size_t of(const std::string& holder) const {
        const auto found = holders_.find(holder);
        return found == holders_.end() ? 0 : found->second.keys.size();
    }

    /// The entry that should go to make room for one more of `holder`'s: the least used of the
    /// holder with the most, if that holds at least two more than `holder` does, so that taking
    /// it is fairer than refusing. None of `spared` is chosen.
    std::optional<Key> victim_for(const std::string& holder,
                                  const std::vector<Key>& spared = {}) const {
        if (by_count_.empty()) return std::nullopt;
        const auto& [count, largest] = *by_count_.rbegin();
        if (count < of(holder) + 2) return std::nullopt;
        for (const Key& key : holders_.at(largest).keys) {
            if (std::find(spared.begin(), spared.end(), key) == spared.end()) return key;
        }
        return std::nullopt;
    }

    void add(const Key& key, const std::string& holder) {
        auto& keys = holders_[holder].keys;
        holder_of_[key] = {holder, keys.insert(keys.end(), key), order_.insert(order_.end(), key)};
        recount(holder, keys.size() - 1, keys.size());
    }

    /// Makes the entry its holder's most recently used.
    void use(const Key& key) {
        const auto found = holder_of_.find(key);
        if (found == holder_of_.end()) return;
        auto& keys = holders_.at(found->second.holder).keys;
        keys.splice(keys.end(), keys, found->second.place);
        order_.splice(order_.end(), order_, found->second.in_order);
    }

    void remove(const Key& key) {
        const auto found = holder_of_.find(key);
        if (found == holder_of_.end()) return;
        const std::string holder = found->second.holder;
        auto& keys = holders_.at(holder).keys;
        keys.erase(found->second.place);
        order_.erase(found->second.in_order);
        holder_of_.erase(found);
        recount(holder, keys.size() + 1, keys.size());
        if (keys.empty()) holders_.erase(holder);
    }

private:
    struct Holder {
        /// The least recently used first.
        std::list<Key> keys;
    };
    struct Place {
        std::string holder;
        typename std::list<Key>::iterator place;
        typename std::list<Key>::iterator in_order;
    };

    void recount(const std::string& holder, std::size_t before, std::size_t after) {
        if (before > 0) by_count_.erase({before, holder});
        if (after > 0) by_count_.insert({after, holder});
    }

    std::unordered_map<std::string, Holder> holders_;
    std::unordered_map<Key, Place> holder_of_;
    /// The least recently used first.
    std::list<Key> order_;
    /// Each holder by how many entries it has.
    std::set<std::pair<std::size_t, std::string>> by_count_;
};

} // namespace tessarim::server
