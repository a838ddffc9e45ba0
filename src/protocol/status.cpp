/*
 * Writes a refusal as a small JSON object whose "error" is the name found for the status in a
 * table.
 */
#include "protocol/status.h"

#include "protocol/json.h"

namespace tessarim::protocol {

std::string to_body(Status refusal) {
    constexpr std::pair<Status, std::string_view> names[] = {
        {Status::bad_request, "bad_request"}, {Status::unknown_token, "unknown_token"},
        {Status::wrong_seat, "wrong_seat"},   {Status::not_found, "not_found"},
        {Status::not_allowed, "not_allowed"}, {Status::slow_down, "slow_down"},
        {Status::server_full, "server_full"},
    };
    // Starting from an object makes a status outside the table, such as ok, give {} and not null.
    Json json = Json::object();
    for (const auto& [status, name] : names) {
        if (status == refusal) json["error"] = name;
    }
    return json.dump();
}

} // namespace tessarim::protocol
