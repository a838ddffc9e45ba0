#pragma once

#include <chrono>

#include "protocol/match.h"

// The replies about a room. `to_body` writes one; a parser gives nothing for a body that is
// malformed, out of bounds or against the rules.
namespace tessarim::protocol {

constexpr std::size_t max_room_name_length = 8;

/// The reply to `host`, `join` and `quick`.
struct Seat {
    /// ASCII letters and digits.
    std::string room_name;
    Role hc = Role::host;
    SeatToken token;

    bool operator==(const Seat&) const = default;
};

/// A room only moves forward through these, and stays in either of the last two.
enum class Phase : std::uint8_t { waiting, playing, picking, over, cancelled };

struct Result {
    /// None in a draw.
    std::optional<Role> winner;
    bool forfeit = false;
    /// The card that goes from the loser to the winner. None in a draw and until it is picked.
    std::optional<CardIndex> card;

    bool operator==(const Result&) const = default;
};

/// The reply to `outcome`.
struct Outcome {
    Phase phase = Phase::waiting;
    /// Present exactly in the phases `picking` and `over`.
    std::optional<Result> result;

    bool operator==(const Outcome&) const = default;
};

/// The reply to `poll`, `set_step`, `pick` and `leave`.
struct RoomView {
    /// The pairing of a quick search can change these two; they are fixed once there is a match.
    std::string room_name;
    Role hc = Role::host;

    Phase phase = Phase::waiting;
    /// None while waiting, and if the wait was cancelled.
    std::optional<Match> match;
    /// Present exactly in the phases `picking` and `over`.
    std::optional<Result> result;
    bool other_away = false;
    /// For the pending move or pick; otherwise zero.
    std::chrono::seconds time_left{};

    bool operator==(const RoomView&) const = default;
};

std::string to_body(const Seat& seat);
std::string to_body(const Outcome& outcome);
std::string to_body(const RoomView& view);

std::optional<Seat> parse_seat(std::string_view body);
std::optional<Outcome> parse_outcome(std::string_view body);
/// Also makes sure that the moves are legal and that the phase and the result follow from them.
std::optional<RoomView> parse_room_view(std::string_view body);

} // namespace tessarim::protocol
