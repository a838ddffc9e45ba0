/*
 * Writes the lobby's replies as JSON and reads them back. Each parser hands its reader to
 * parse_with, so a missing key, a wrong type or a count out of range makes the whole reply empty
 * rather than partly filled. The limits are applied on reading only; to_body writes what it is
 * given. Writers and readers must agree on the keys.
 */
#include "protocol/lobby.h"

#include "protocol/json.h"
#include "protocol/text.h"

namespace tessarim::protocol {
namespace {

Json json_of(const Counts& counts) {
    Json json;
    json["online"] = counts.online;
    json["searching"] = counts.searching;
    return json;
}

// Also reads the counts of a lobby view, which lie beside its announcement and chat, not in an
// object of their own.
Counts read_counts(const Json& json) {
    return {read_int(json.at("online"), 0, max_count),
            read_int(json.at("searching"), 0, max_count)};
}

Welcome read_welcome(const Json& json) {
    return {read_token<VisitorToken>(json.at("token")),
            read_text(json.at("name"), max_name_length)};
}

LobbyView read_lobby_view(const Json& json) {
    LobbyView view{
        read_counts(json), read_text(json.at("announcement"), max_announcement_length), {}};
    // A chat of more than max_chat_lines lines is refused whole, not cut.
    for (const Json& line : read_array(json.at("chat"), 0, max_chat_lines)) {
        view.chat.push_back({read_text(line.at("name"), max_name_length),
                             read_text(line.at("text"), max_chat_length)});
    }
    return view;
}

} // namespace

std::string to_body(const Counts& counts) {
    return json_of(counts).dump();
}

std::string to_body(const Welcome& welcome) {
    return Json{{"token", welcome.token.text()}, {"name", welcome.name}}.dump();
}

std::string to_body(const LobbyView& view) {
    Json json = json_of(view.counts);
    json["announcement"] = view.announcement;
    // Made an array at once, so that an empty chat is written as [] and not as null, which
    // read_array would refuse.
    Json& chat = json["chat"] = Json::array();
    for (const auto& [name, text] : view.chat) chat.push_back({{"name", name}, {"text", text}});
    return json.dump();
}

std::optional<Counts> parse_counts(std::string_view body) {
    return parse_with(read_counts, body);
}

std::optional<Welcome> parse_welcome(std::string_view body) {
    return parse_with(read_welcome, body);
}

std::optional<LobbyView> parse_lobby_view(std::string_view body) {
    return parse_with(read_lobby_view, body);
}

} // namespace tessarim::protocol
