/*
 * Writes the replies about a room as JSON. The overloads of json_of build the nested parts, and
 * each to_body turns the finished object into text. Optional parts that are absent get no key at
 * all, and keys and array orders have to match what the room parser reads.
 */
#include "protocol/json.h"
#include "protocol/room.h"

namespace tessarim::protocol {
namespace {

Json json_of(const Deck& deck) {
    Json json = Json::array();
    // Each slot must hold a card, since the parser expects exactly DeckSlot::count entries.
    for (const auto& card : deck) json.push_back(index_of(card.value()).value());
    return json;
}

Json json_of(const Match& match) {
    Json json;
    json["receipt"] = match.receipt.text();
    json["begins"] = hc_of(match.begins);
    // Host first, then client: the parser takes entry 0 of each pair as the host's.
    for (const Role role : {Role::host, Role::client}) {
        json["decks"].push_back(json_of(match.decks[role]));
        json["stakes"].push_back(match.stakes[role].value());
    }
    json["elements"] = match.field_el.entries;
    // Set to an array up front, or a match without moves would be written with null instead of [].
    Json& moves = json["moves"] = Json::array();
    for (const auto [card, field] : match.moves) {
        moves.push_back(std::array{card.value(), field.value()});
    }
    return json;
}

Json json_of(const Result& result) {
    Json json;
    json["forfeit"] = result.forfeit;
    if (result.winner) json["winner"] = hc_of(*result.winner);
    if (result.card) json["card"] = result.card->value();
    return json;
}

Json json_of(const Outcome& outcome) {
    Json json;
    // The phase's number is its place in the table, the reverse of the lookup in read_phase.
    json["phase"] = phase_names.at(static_cast<std::size_t>(outcome.phase));
    if (outcome.result) json["result"] = json_of(*outcome.result);
    return json;
}

} // namespace

std::string to_body(const Seat& seat) {
    return Json{{"room_name", seat.room_name}, {"hc", hc_of(seat.hc)}, {"token", seat.token.text()}}
        .dump();
}

std::string to_body(const Outcome& outcome) {
    return json_of(outcome).dump();
}

std::string to_body(const RoomView& view) {
    // A view starts as an outcome, so the phase and the result have the same form in both replies.
    Json json = json_of(Outcome{view.phase, view.result});
    json["room_name"] = view.room_name;
    json["hc"] = hc_of(view.hc);
    json["other_away"] = view.other_away;
    json["seconds_left"] = view.time_left.count();
    if (view.match) json["match"] = json_of(*view.match);
    return json.dump();
}

} // namespace tessarim::protocol
