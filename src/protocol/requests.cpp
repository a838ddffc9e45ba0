/*
 * Builds the path and query of each request as plain text. Every query opens with act, and the
 * parameter helpers then append one "&key=value" at a time. Escaping is left to whoever supplies
 * the value, so each function here has to know which form its argument is in.
 */
#include "protocol/requests.h"

#include "protocol/percent.h"

namespace tessarim::protocol::target {
namespace {

std::string act(std::string_view name) {
    return std::string(request_path).append("?act=").append(name);
}

// Appends the value as it is. A raw '&' or '#' in it would end the value early, so free text has
// to be encoded first.
std::string parameter(std::string_view key, std::string_view encoded_value) {
    return std::string("&").append(key).append("=").append(encoded_value);
}

std::string parameter(std::string_view key, int value) {
    return parameter(key, std::to_string(value));
}

std::string room_parameter(std::string_view room_name) {
    return parameter("room_name", percent_encoded(room_name));
}

std::string deck_parameter(const Deck& deck) {
    std::string cards;
    for (const auto& card : deck) {
        // Empty slots leave no gap: indexes 5 and 9 around an empty slot give "5,9", so the list
        // is shorter than the deck.
        if (!card) continue;
        if (!cards.empty()) cards += ',';
        cards += std::to_string(index_of(*card).value());
    }
    return parameter("deck", cards);
}

} // namespace

std::string status() {
    return act("status");
}

std::string enter() {
    return act("enter");
}

std::string outcome(const Receipt& receipt) {
    // A receipt consists of hexadecimal digits, which need no escape.
    return act("outcome") + parameter("receipt", receipt.text());
}

std::string lobby() {
    return act("lobby");
}

std::string chat(std::string_view encoded_text) {
    // The text is already escaped; a second pass would turn each '%' into "%25".
    return act("chat") + parameter("text", encoded_text);
}

std::string host(const Deck& deck) {
    return act("host") + deck_parameter(deck);
}

std::string join(std::string_view room_name, const Deck& deck) {
    return act("join") + room_parameter(room_name) + deck_parameter(deck);
}

std::string quick(const Deck& deck) {
    return act("quick") + deck_parameter(deck);
}

std::string poll(bool ready) {
    // Not being ready is told by leaving the key out, not by sending 0.
    return ready ? act("poll") + parameter("ready", 1) : act("poll");
}

std::string set_step(std::string_view room_name, Role hc, Move move) {
    return act("set_step") + room_parameter(room_name) + parameter("hc", hc_of(hc)) +
           parameter("step", move.card.value()) + parameter("field", move.field.value());
}

std::string pick(CardIndex card) {
    return act("pick") + parameter("card", card.value());
}

std::string leave() {
    return act("leave");
}

} // namespace tessarim::protocol::target
