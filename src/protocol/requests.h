#pragma once

#include "protocol/role.h"
#include "protocol/token.h"
#include "rules/position.h"

namespace tessarim::protocol {

constexpr std::string_view request_path = "/zv.php";
constexpr std::string_view default_address = "127.0.0.1:8731";
/// No reply is longer, so a client may stop reading here.
constexpr std::size_t max_reply_size = 16 * 1024;

/// The path and query of each request, to be appended to the server's base address.
/// Every request is a GET, and any of them may be sent again.
namespace target {

// Without a token.
std::string status();
std::string enter();
std::string outcome(const Receipt& receipt);

// With a visitor token. The server refuses a deck that is not complete.
std::string lobby();
/// Takes `url_encode(prepare_chat(typed))`.
std::string chat(std::string_view encoded_text);
std::string host(const Deck& deck);
/// Takes the room name as it was typed.
std::string join(std::string_view room_name, const Deck& deck);
std::string quick(const Deck& deck);

// With a seat token.
/// `ready` says that the player is in the match and answers for its stake.
std::string poll(bool ready);
std::string set_step(std::string_view room_name, Role hc, Move move);
std::string pick(CardIndex card);
std::string leave();

} // namespace target
} // namespace tessarim::protocol
