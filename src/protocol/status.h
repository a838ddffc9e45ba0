#pragma once

#include <string>

namespace tessarim::protocol {

/// The HTTP status of a reply. A request that is not answered `ok` has changed no room.
enum class Status {
    ok = 200,
    bad_request = 400,
    /// The token is missing or has expired, or the server has restarted.
    unknown_token = 401,
    /// A move names a room or a role that is not its token's.
    wrong_seat = 403,
    /// No room of that name has a free seat, or no match has that receipt.
    not_found = 404,
    /// The rules do not allow that move or pick now.
    not_allowed = 409,
    slow_down = 429,
    server_full = 503,
};

/// The body of a refusal. It is for people; a client goes by the status.
std::string to_body(Status refusal);

} // namespace tessarim::protocol
