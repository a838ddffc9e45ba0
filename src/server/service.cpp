/*
 * Turns one request into one reply. `handle` sweeps if that is due, then `dispatch` picks the
 * handler by the `act` in the query. A handler reads its parameters, finds the caller by the
 * bearer token where the act needs one, and passes the work to `Visitors`, `Chat`, `Matches` or
 * `Rooms`. A `Refusal` thrown on the way ends the request and becomes its status and body.
 */
#include "server/service.h"

#include "protocol/text.h"

namespace tessarim::server {
namespace {

// Requests drive the sweep, as there is no timer: while none arrive, expired entries stay.
constexpr std::chrono::seconds sweep_interval{1};

template <class Token>
Token token_in(std::string_view authorization) {
    // A missing header is refused here like a malformed one, with the same status that the callers
    // use for a token that nobody holds.
    require(authorization.starts_with(protocol::bearer_prefix), Status::unknown_token);
    const auto token = Token::checked(authorization.substr(protocol::bearer_prefix.size()));
    require(token.has_value(), Status::unknown_token);
    return *token;
}

} // namespace

// The members below `dice_` are built with references to `limits_` and `dice_`, so those two must
// stay declared above them.
Service::Service(Settings settings)
    : limits_(settings.limits),
      announcement_(protocol::clean_text(settings.announcement, protocol::max_announcement_length)),
      dice_(settings.seed) {}

Reply Service::handle(const Request& request, Time now) {
    // Done before the request is looked at, so a seat or visitor that has just expired is gone
    // even if this request is its own.
    if (now >= next_sweep_) sweep(now);
    try {
        return {Status::ok, dispatch({Query(request.target), request, now})};
    } catch (const Refusal& refusal) {
        return {refusal.status, to_body(refusal.status)};
    }
}

std::string Service::dispatch(const Call& call) {
    static constexpr std::pair<std::string_view, std::string (Service::*)(const Call&)> acts[] = {
        {"status", &Service::status}, {"enter", &Service::enter}, {"lobby", &Service::lobby},
        {"chat", &Service::chat},     {"host", &Service::host},   {"join", &Service::join},
        {"quick", &Service::quick},   {"poll", &Service::poll},   {"set_step", &Service::set_step},
        {"pick", &Service::pick},     {"leave", &Service::leave}, {"outcome", &Service::outcome},
    };
    const std::string& act = call.query.text("act");
    // The name must match exactly. A new act needs a row in this table, or it is refused as a bad
    // request.
    for (const auto& [name, handler] : acts) {
        if (name == act) return (this->*handler)(call);
    }
    throw Refusal{Status::bad_request};
}

void Service::sweep(Time now) {
    visitors_.sweep(now);
    chat_.sweep(now);
    matches_.sweep(now);
    rooms_.sweep(now);
    // Counted from this sweep, so a quiet spell is not followed by several sweeps to catch up.
    next_sweep_ = now + sweep_interval;
}

std::string Service::status(const Call&) {
    return to_body(counts());
}

std::string Service::enter(const Call& call) {
    // A client without a wider group is its own network, so both limits then count the same
    // address.
    const std::string_view network =
        call.request.network.empty() ? call.request.peer : call.request.network;
    const Visitor& visitor =
        visitors_.enter(std::string(call.request.peer), std::string(network), call.now);
    return to_body(protocol::Welcome{visitor.token, visitor.name});
}

std::string Service::lobby(const Call& call) {
    hear(calling_visitor(call), call);
    return to_body(lobby_view());
}

std::string Service::chat(const Call& call) {
    Visitor& speaker = calling_visitor(call);
    // Comes before `hear`, so that a refused message is no sign of life.
    chat_.say(speaker, protocol::decode_chat(call.query.text("text")), call.now);
    hear(speaker, call);
    return to_body(lobby_view());
}

std::string Service::host(const Call& call) {
    return take_seat(call, {Wish::Kind::host, call.query.deck("deck")});
}

std::string Service::join(const Call& call) {
    // Made normal before the wish is built, so that two spellings of one room make equal wishes
    // and keep the same seat.
    const std::string room_name = protocol::normal_room_name(call.query.text("room_name"));
    return take_seat(call, {Wish::Kind::join, call.query.deck("deck"), room_name});
}

std::string Service::quick(const Call& call) {
    return take_seat(call, {Wish::Kind::quick, call.query.deck("deck")});
}

std::string Service::poll(const Call& call) {
    const bool ready = call.query.flag("ready");
    Seat& seat = calling_seat(call);
    hear(seat, call);
    // While the seat still waits, `ready` has no effect.
    if (ready && seat.referee) seat.referee->commit(seat.hc);
    // Comes after the commit, so a match found by this very poll is not committed by a flag sent
    // before the player saw it. The view below already shows it.
    rooms_.look_for_partner(seat, call.now);
    return to_body(seat.view(call.now));
}

std::string Service::set_step(const Call& call) {
    const Query& query = call.query;
    const Move move{query.number<CardIndex>("step"), query.number<Field>("field")};
    const Role hc = query.role("hc");
    const std::string& room_name = query.text("room_name");

    Seat& seat = calling_seat(call);
    // The token alone names the seat; the other two must agree with it. Pairing gives the client
    // the host's room name, so a quick seat may have to send another name than it was first given.
    require(room_name == seat.room_name && hc == seat.hc, Status::wrong_seat);
    seat.match_referee().play(seat.hc, move, call.now);
    hear(seat, call);
    return to_body(seat.view(call.now));
}

std::string Service::pick(const Call& call) {
    const auto card = call.query.number<CardIndex>("card");
    Seat& seat = calling_seat(call);
    seat.match_referee().pick(seat.hc, card, call.now);
    hear(seat, call);
    return to_body(seat.view(call.now));
}

std::string Service::leave(const Call& call) {
    Seat& seat = calling_seat(call);
    // Must come before leaving: `Seat::hear` no longer updates `heard` once a seat is given up,
    // and the time until it expires should run from this request.
    hear(seat, call);
    rooms_.leave(seat, call.now);
    return to_body(seat.view(call.now));
}

std::string Service::outcome(const Call& call) {
    return to_body(matches_.outcome(call.query.token<Receipt>("receipt"), call.now));
}

Visitor& Service::calling_visitor(const Call& call) {
    Visitor* visitor = visitors_.find(token_in<VisitorToken>(call.request.authorization));
    require(visitor != nullptr, Status::unknown_token);
    return *visitor;
}

Seat& Service::calling_seat(const Call& call) {
    Seat* seat = rooms_.find(token_in<SeatToken>(call.request.authorization));
    require(seat != nullptr, Status::unknown_token);
    // Lets the handler judge a move or pick by the match as it stands now, not as the last request
    // left it.
    if (seat->referee) seat->referee->advance(call.now);
    return *seat;
}

void Service::hear(Visitor& visitor, const Call& call) {
    visitors_.hear(visitor, call.now);
}

void Service::hear(Seat& seat, const Call& call) {
    rooms_.hear(seat, call.now);
    // The visitor may have been forgotten while its seat lives on. Otherwise playing keeps it
    // online without any call to the lobby.
    if (Visitor* visitor = visitors_.find(seat.visitor)) hear(*visitor, call);
}

std::string Service::take_seat(const Call& call, const Wish& wish) {
    Visitor& visitor = calling_visitor(call);
    // A quick seat may be paired already when this returns, and then the reply carries the
    // client's role and the host's room name.
    const Seat& seat = rooms_.take_seat(visitor, wish, call.now);
    hear(visitor, call);
    return to_body(protocol::Seat{seat.room_name, seat.hc, seat.token});
}

protocol::Counts Service::counts() const {
    return {visitors_.online(), rooms_.searching()};
}

protocol::LobbyView Service::lobby_view() const {
    return {counts(), announcement_, chat_.lines()};
}

} // namespace tessarim::server
