#pragma once

#include <vector>

#include "protocol/token.h"

// The replies outside a room. `to_body` writes one; a parser gives nothing for a body that is
// malformed or out of bounds, and its texts have been through clean_text.
namespace tessarim::protocol {

constexpr std::size_t max_name_length = 16;
constexpr std::size_t max_announcement_length = 240;
constexpr std::size_t max_chat_lines = 12;
constexpr int max_count = 9'999'999;

/// The reply to `status`.
struct Counts {
    int online = 0;
    int searching = 0;

    bool operator==(const Counts&) const = default;
};

/// The reply to `enter`.
struct Welcome {
    VisitorToken token;
    std::string name;

    bool operator==(const Welcome&) const = default;
};

struct ChatLine {
    std::string name;
    std::string text;

    bool operator==(const ChatLine&) const = default;
};

/// The reply to `lobby` and to `chat`.
struct LobbyView {
    Counts counts;
    std::string announcement;
    /// The oldest line first.
    std::vector<ChatLine> chat;

    bool operator==(const LobbyView&) const = default;
};

std::string to_body(const Counts& counts);
std::string to_body(const Welcome& welcome);
std::string to_body(const LobbyView& view);

std::optional<Counts> parse_counts(std::string_view body);
std::optional<Welcome> parse_welcome(std::string_view body);
std::optional<LobbyView> parse_lobby_view(std::string_view body);

} // namespace tessarim::protocol
