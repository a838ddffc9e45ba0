#pragma once

#include <cstdint>
#include <optional>

namespace tessarim::protocol {

/// One of the two seats of a room; its number is the `hc` of requests and replies.
enum class Role : std::uint8_t { host = 1, client = 2 };

constexpr Role other(Role role) {
    return role == Role::host ? Role::client : Role::host;
}

constexpr int hc_of(Role role) {
    return static_cast<int>(role);
}

constexpr std::optional<Role> role_of_hc(std::int64_t hc) {
    if (hc != hc_of(Role::host) && hc != hc_of(Role::client)) return std::nullopt;
    return static_cast<Role>(hc);
}

template <class Value>
struct PerRole {
    Value host{};
    Value client{};

    constexpr Value& operator[](Role role) { return role == Role::host ? host : client; }
    constexpr const Value& operator[](Role role) const {
        return role == Role::host ? host : client;
    }

    bool operator==(const PerRole&) const = default;
};

} // namespace tessarim::protocol
