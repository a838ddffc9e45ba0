#include "player.h"

#include <boost/asio/steady_timer.hpp>
#include <boost/asio/write.hpp>
#include <boost/beast/core/flat_buffer.hpp>
#include <boost/beast/http/read.hpp>
#include <boost/beast/http/string_body.hpp>

#include "protocol/lobby.h"
#include "protocol/requests.h"
#include "protocol/timing.h"

namespace tessarim::server {
namespace {

namespace http = boost::beast::http;
namespace target = protocol::target;
using protocol::Phase;
using protocol::Role;
using protocol::RoomView;

constexpr asio::use_awaitable_t<Executor> or_throw;
constexpr int polls_for_each_move = 4;
constexpr std::chrono::milliseconds between_arrivals{1};

Deck deck_of(std::size_t player) {
    Deck deck;
    for (auto& card : deck) card = number_of(CardIndex(static_cast<int>(player++ % 120)));
    return deck;
}

/// A move or a pick if it is this seat's to make, and otherwise a poll.
std::string next_request(const RoomView& view) {
    if (view.phase == Phase::playing && view.match->to_move() == view.hc) {
        const auto turn = static_cast<int>(view.match->moves.size());
        const CardNumber card = *view.match->decks[view.hc][DeckSlot(turn / 2 + 1)];
        return target::set_step(view.room_name, view.hc, {index_of(card), Field(turn + 1)});
    }
    if (view.phase == Phase::picking && view.result->winner == view.hc) {
        return target::pick(captured_by(*view.match, view.hc).front());
    }
    return target::poll(true);
}

class Player {
public:
    Player(Executor executor, Load& load, std::size_t match, Role role)
        : load_(load),
          room_name_(load.room_names[match]),
          role_(role),
          number_(2 * match + (role == Role::client)),
          socket_(executor),
          timer_(executor, Clock::now()) {}

    Task take_seat() {
        co_await tick(between_arrivals * number_);
        co_await socket_.async_connect(load_.server, or_throw);
        co_await get(target::enter());
        authorization_ = bearer(protocol::parse_welcome(body_).value().token);

        while (role_ == Role::client && room_name_.empty()) co_await tick();
        const Deck deck = deck_of(number_);
        const std::string wish =
            role_ == Role::host ? target::host(deck) : target::join(room_name_, deck);
        co_await get(wish);
        const protocol::Seat seat = protocol::parse_seat(body_).value();
        room_name_ = seat.room_name;
        authorization_ = bearer(seat.token);
    }

    Task wait_for_everybody() {
        while (view_.phase == Phase::waiting) co_await step(target::poll(false));
        ++load_.players_in_match;
        while (load_.players_in_match < 2 * load_.room_names.size()) {
            co_await step(target::poll(true));
        }
    }

    Task play_to_the_end() {
        while (view_.phase != Phase::over) {
            for (int i = 0; i < polls_for_each_move; ++i) co_await step(target::poll(true));
            co_await step(next_request(view_));
        }
        if (view_.result->forfeit) throw std::runtime_error("a match was forfeited");
        co_await get(target::leave());
    }

private:
    Task tick(Duration interval = protocol::room_poll_interval) {
        timer_.expires_at(std::max(timer_.expiry() + interval, Clock::now()));
        co_await timer_.async_wait(or_throw);
    }

    Task step(std::string target) {
        co_await tick();
        co_await get(std::move(target));
        view_ = protocol::parse_room_view(body_).value();
        if (view_.phase == Phase::cancelled) throw std::runtime_error("a match was cancelled");
    }

    /// As if through a proxy, so that each player has an address of its own.
    Task get(std::string target) {
        const std::string request =
            "GET " + target + " HTTP/1.1\r\nHost: localhost\r\nAuthorization: " + authorization_ +
            "\r\nX-Forwarded-For: 10.0." + std::to_string(number_ / 256) + '.' +
            std::to_string(number_ % 256) + "\r\n\r\n";
        const Time sent = Clock::now();
        http::response<http::string_body> response;
        co_await asio::async_write(socket_, asio::buffer(request), or_throw);
        co_await http::async_read(socket_, buffer_, response, or_throw);
        load_.reply_times.push_back(Clock::now() - sent);

        body_ = std::move(response.body());
        if (response.result() != http::status::ok) throw std::runtime_error(target + ": " + body_);
    }

    Load& load_;
    std::string& room_name_;
    Role role_;
    std::size_t number_;
    Socket socket_;
    asio::steady_timer timer_;
    boost::beast::flat_buffer buffer_;
    std::string authorization_;
    std::string body_;
    RoomView view_;
};

} // namespace

Task play(Load& load, std::size_t match, Role role) {
    const Executor executor = co_await asio::this_coro::executor;
    Player player(executor, load, match, role);
    co_await player.take_seat();
    co_await player.wait_for_everybody();
    co_await player.play_to_the_end();
}

} // namespace tessarim::server
