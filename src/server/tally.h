#pragma once

#include <string>
#include <unordered_map>

namespace tessarim::server {

/// How many of something each address holds at present.
class Tally {
public:
    std::size_t of(const std::string& address) const {
        const auto found = counts_.find(address);
        return found == counts_.end() ? 0 : found->second;
    }

    void add(const std::string& address) { ++counts_[address]; }

    void remove(const std::string& address) {
        if (--counts_.at(address) == 0) counts_.erase(address);
    }

private:
    std::unordered_map<std::string, std::size_t> counts_;
};

} // namespace tessarim::server
