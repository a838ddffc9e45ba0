#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "server/clock.h"

namespace tessarim::server {

/// So many times at once, and after that once in each interval.
struct Rate {
    int burst;
    Duration interval;
};

/// What keeps the server's memory bounded and one client from crowding out the rest.
/// An address may be a whole household or club, so its limits are generous. A network is the /56
/// of an IPv6 address, which one household may have whole; an IPv4 address is its own network.
/// A full table of visitors or seats makes room by taking from the group of addresses that holds
/// the most: a network, or for IPv6 also its /48 or /32 (`Holdings`).
struct Limits {
    std::size_t visitors = 20'000;
    std::size_t visitors_per_address = 64;
    std::size_t visitors_per_network = 256;
    /// Must stay well below the 90,000 names that a room can have.
    std::size_t seats = 20'000;
    /// Of the seats whose match is under way, so many of one IPv6 /48, and of one /32, never give
    /// way to a newcomer; the rest may. So a crowd that pairs with itself cannot keep the table.
    std::size_t seats_kept_per_slash48 = 1'000;
    std::size_t seats_kept_per_slash32 = 4'000;
    std::size_t kept_outcomes = 100'000;

    Rate seats_per_address{30, std::chrono::seconds(2)};
    Rate seats_per_network{120, std::chrono::milliseconds(500)};
    Rate wrong_guesses_per_address{10, std::chrono::seconds(6)};
    Rate wrong_guesses_per_network{40, std::chrono::milliseconds(1500)};
    Rate chat_per_address{12, std::chrono::seconds(1)};
    Rate chat_per_visitor{4, std::chrono::seconds(3)};
};

struct Settings {
    std::string announcement{};
    /// Makes names and deals repeatable, for tests. Tokens never depend on it.
    std::optional<std::uint32_t> seed{};
    Limits limits{};
};

} // namespace tessarim::server
