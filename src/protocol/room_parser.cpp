/*
 * Reads the bodies of room replies into Seat, Outcome and RoomView. Each public function passes
 * one reader to parse_with, and that reader calls smaller ones for the nested parts. The readers
 * check ranges and shapes as they go. Checks that span several values come last, when all of these
 * are known: is_legal for a match and is_consistent for a whole view.
 */
#include "protocol/json.h"
#include "protocol/room.h"
#include "protocol/text.h"
#include "protocol/timing.h"

namespace tessarim::protocol {
namespace {

Role read_role(const Json& json) {
    // The bounds 1 and 2 are exactly the two roles, so the cast cannot make a value outside the
    // enum.
    return static_cast<Role>(read_int(json, hc_of(Role::host), hc_of(Role::client)));
}

std::string read_room_name(const Json& json) {
    const std::string& name = read_string(json);
    // size() counts bytes, which equals characters here because the next check admits ASCII only.
    require(!name.empty() && name.size() <= max_room_name_length);
    require(std::all_of(name.begin(), name.end(), is_letter_or_digit));
    return name;
}

Phase read_phase(const Json& json) {
    const auto name = std::find(phase_names.begin(), phase_names.end(), read_string(json));
    require(name != phase_names.end());
    // The place of a name in phase_names is the number of its phase, so that table has to keep the
    // order of the enum. The writer relies on the same order.
    return static_cast<Phase>(name - phase_names.begin());
}

Deck read_deck(const Json& json) {
    const auto& cards = read_array(json, DeckSlot::count);
    Deck deck;
    for (const DeckSlot slot : DeckSlot::all()) {
        // The body carries card indexes, while a deck holds what number_of makes of them. The
        // writer goes the other way with index_of.
        deck[slot] = number_of(read_numbered<CardIndex>(cards[slot.offset()]));
    }
    return deck;
}

Table<Field, Element> read_elements(const Json& json) {
    const auto& elements = read_array(json, Field::count);
    Table<Field, Element> field_el;
    for (const Field at : Field::all()) {
        // Zero is accepted besides 1 to element_count, the numbers that draw_elements rolls.
        field_el[at] = static_cast<Element>(read_int(elements[at.offset()], 0, element_count));
    }
    return field_el;
}

Move read_move(const Json& json) {
    const auto& pair = read_array(json, 2);
    return {read_numbered<CardIndex>(pair[0]), read_numbered<Field>(pair[1])};
}

template <class Value>
PerRole<Value> read_per_role(Value (*read)(const Json&), const Json& json) {
    const auto& pair = read_array(json, 2);
    return {read(pair[0]), read(pair[1])};
}

Match read_match(const Json& json) {
    Match match;
    match.receipt = read_token<Receipt>(json.at("receipt"));
    match.decks = read_per_role(read_deck, json.at("decks"));
    match.field_el = read_elements(json.at("elements"));
    match.begins = read_role(json.at("begins"));
    match.stakes = read_per_role(read_numbered<CardIndex>, json.at("stakes"));
    // The list may be empty, as before the first move, but cannot be longer than the number of
    // fields.
    for (const Json& move : read_array(json.at("moves"), 0, Field::count)) {
        match.moves.push_back(read_move(move));
    }
    for (const Role role : {Role::host, Role::client}) {
        // A stake has to be a card of that seat's own deck. It is a card index, so it goes through
        // number_of before it is compared with the deck.
        require(copies_in(match.decks[role], number_of(match.stakes[role])) > 0);
    }
    // The replay needs the decks, the elements, the beginner and the moves, so it has to wait
    // until all are read. Later calls to leader and captured_by count on it having passed.
    require(is_legal(match));
    return match;
}

Result read_result(const Json& json, Phase phase) {
    const Result result{read_optional(read_role, json, "winner"), json.at("forfeit").get<bool>(),
                        read_optional(read_numbered<CardIndex>, json, "card")};
    if (phase == Phase::picking) {
        // While picking, the winner is known and the card is still open. A forfeit cannot be in
        // this phase, because its card is the stake and leaves nothing to pick.
        require(result.winner && !result.card && !result.forfeit);
    } else {
        // Once over, a winner must have a card, by pick or by forfeit. A draw has neither a card
        // nor a forfeit.
        require(result.winner ? result.card.has_value() : !result.card && !result.forfeit);
    }
    return result;
}

Outcome read_outcome(const Json& json) {
    const Phase phase = read_phase(json.at("phase"));
    // In the other phases "result" is not looked at, even if the body has one.
    if (phase != Phase::picking && phase != Phase::over) return {phase, std::nullopt};
    return {phase, read_result(json.at("result"), phase)};
}

bool follows_from(const Result& result, const Match& match) {
    // A match can be forfeited before the board is full, so this case comes before the check for
    // that. read_result has made sure that a forfeit has a winner; the card must be the loser's
    // stake.
    if (result.forfeit) return result.card == match.stakes[other(*result.winner)];
    // In a draw both sides of the comparison are empty, so they match.
    if (!match.is_played_out() || result.winner != leader(match)) return false;
    // No card means a draw or a pick still to come, and the score has settled both.
    if (!result.card) return true;
    const std::vector<CardIndex> captured = captured_by(match, *result.winner);
    return std::find(captured.begin(), captured.end(), *result.card) != captured.end();
}

bool is_consistent(const RoomView& view) {
    switch (view.phase) {
        case Phase::waiting: return !view.match;
        case Phase::playing: return view.match && !view.match->is_played_out();
        case Phase::picking:
        // read_outcome fills the result in exactly these two phases, which allows the dereference.
        case Phase::over: return view.match && follows_from(*view.result, *view.match);
        case Phase::cancelled: return true;
    }
    return false;
}

RoomView read_room_view(const Json& json) {
    // The larger of 120 seconds for a move and 60 for a pick, so 120.
    constexpr auto longest_wait = static_cast<int>(std::max(move_limit, pick_limit).count());
    const auto [phase, result] = read_outcome(json);
    RoomView view{
        .room_name = read_room_name(json.at("room_name")),
        .hc = read_role(json.at("hc")),
        .phase = phase,
        .match = read_optional(read_match, json, "match"),
        .result = result,
        .other_away = json.at("other_away").get<bool>(),
        .time_left = std::chrono::seconds(read_int(json.at("seconds_left"), 0, longest_wait))};
    require(is_consistent(view));
    return view;
}

Seat read_seat(const Json& json) {
    return {read_room_name(json.at("room_name")), read_role(json.at("hc")),
            read_token<SeatToken>(json.at("token"))};
}

} // namespace

std::optional<Seat> parse_seat(std::string_view body) {
    return parse_with(read_seat, body);
}

std::optional<Outcome> parse_outcome(std::string_view body) {
    return parse_with(read_outcome, body);
}

std::optional<RoomView> parse_room_view(std::string_view body) {
    return parse_with(read_room_view, body);
}

} // namespace tessarim::protocol
