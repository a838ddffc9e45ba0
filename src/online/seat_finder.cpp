#include "online/seat_finder.h"

#include "lang/strings.h"
#include "match/deals.h"
#include "protocol/requests.h"

namespace tessarim {

using protocol::Status;

void SeatFinder::seek(std::string target, Member<OnlineGlobals::Waiting, bool> button) {
    cancel();
    target_ = std::move(target);
    game_.online.ready_or_not.*button = true;
    ask_.restart();
}

void SeatFinder::cancel() {
    if (seat_) leave(*seat_);
    seat_.reset();
    target_.clear();
    poll_.restart();
    game_.online.online_room_id.clear();
    game_.online.ready_or_not = {};
}

void SeatFinder::step() {
    if (seat_) {
        if (poll_.tick()) poll_.send(game_, protocol::target::poll(false), seat_->token.text());
    } else if (is_seeking() && visit_.welcome && ask_.tick()) {
        ask_.send(game_, target_, visit_.welcome->token.text());
    }
}

void SeatFinder::on_reply(const HttpReply& reply) {
    if (ask_.accepts(reply)) on_seat(reply);
    if (poll_.accepts(reply)) on_view(reply);
}

/// Any other failure may pass, and the request is simply made again.
void SeatFinder::on_seat(const HttpReply& reply) {
    const auto seat = parse_reply(reply, protocol::parse_seat);
    if (!is_seeking()) {
        if (seat) leave(*seat);
    } else if (seat) {
        seat_ = seat;
        game_.online.online_room_id = seat->room_name;
    } else if (has_status(reply, Status::not_found) || has_status(reply, Status::bad_request)) {
        give_up(game_.words.no_such_room);
    } else if (has_status(reply, Status::slow_down) || has_status(reply, Status::server_full)) {
        give_up(game_.words.server_busy);
    }
}

void SeatFinder::on_view(const HttpReply& reply) {
    const auto view = parse_reply(reply, protocol::parse_room_view);
    if (view && view->phase == protocol::Phase::playing) return start(*view);

    // The server has lost the seat, or the other player left at the last moment: ask anew.
    if (has_status(reply, Status::unknown_token) ||
        (view && view->phase != protocol::Phase::waiting))
        seat_.reset();
}

void SeatFinder::give_up(const std::string& reason) {
    cancel();
    game_.tell(reason);
}

/// If this request is lost, the seat expires; one that was never ready costs nothing.
void SeatFinder::leave(const protocol::Seat& seat) {
    game_.runtime.http.get(game_.settings.serv_host + protocol::target::leave(),
                           std::string(seat.token.text()));
}

void SeatFinder::start(const protocol::RoomView& view) {
    const Deck own_deck = game_.match.set;
    if (view.match->decks[view.hc] != own_deck) return give_up(game_.words.server_busy);

    visit_.match = *view.match;
    game_.online.online_room_id = view.room_name;
    game_.online.online_host_or_client = protocol::hc_of(view.hc);
    game_.online.seat_token = seat_->token.text();
    start_match(game_, {own_deck, hand_of(view.match->decks[other(view.hc)]), online_level_number});

    // The seat is the match's now, and no longer ours to leave.
    seat_.reset();
    target_.clear();
}

} // namespace tessarim
