// bench_server_crowd HOST:PORT
// Fills a running server with strangers from 700 addresses, each of whom enters and hosts, as if
// through a proxy on this machine. Then a newcomer enters and hosts, and a friend joins. Then the
// same again with strangers from as many networks of one /32. Fails unless each time the two are
// in a match within a few seconds.

#include <functional>
#include <iostream>
#include <sstream>

#include "protocol/lobby.h"
#include "protocol/requests.h"
#include "protocol/room.h"
#include "server/clock.h"
#include "server/http/address.h"

#include <boost/beast/core/flat_buffer.hpp>
#include <boost/beast/http/empty_body.hpp>
#include <boost/beast/http/read.hpp>
#include <boost/beast/http/string_body.hpp>
#include <boost/beast/http/write.hpp>

namespace tessarim::server {
namespace {

namespace http = boost::beast::http;
namespace target = protocol::target;

constexpr int strangers = 20'000;
constexpr int addresses = 700;
constexpr std::chrono::seconds time_allowed{3};

/// One keep-alive connection, on which each request names the client that it stands for.
class Client {
public:
    explicit Client(const tcp::endpoint& server) : socket_(io_) { socket_.connect(server); }

    http::response<http::string_body> get(const std::string& target, const std::string& client,
                                          const std::string& authorization = "") {
        http::request<http::empty_body> request(http::verb::get, target, 11);
        request.set(http::field::host, "localhost");
        request.set("X-Forwarded-For", client);
        if (!authorization.empty()) request.set(http::field::authorization, authorization);
        http::write(socket_, request);
        http::response<http::string_body> response;
        http::read(socket_, buffer_, response);
        return response;
    }

    std::optional<protocol::Welcome> enter(const std::string& client) {
        return protocol::parse_welcome(get(target::enter(), client).body());
    }

    std::optional<protocol::Seat> sit(const std::string& wish, const std::string& client,
                                      const protocol::Welcome& welcome) {
        return protocol::parse_seat(get(wish, client, bearer(welcome.token)).body());
    }

private:
    asio::io_context io_;
    tcp::socket socket_;
    boost::beast::flat_buffer buffer_;
};

Deck deck_from(int first) {
    Deck deck;
    for (auto& card : deck) card = CardNumber(first++);
    return deck;
}

double seconds_since(Time start) {
    return std::chrono::duration<double>(Clock::now() - start).count();
}

/// Strangers enter and host, as many as the server has room for.
void crowd(Client& client, const std::string& who, const std::function<std::string(int)>& from) {
    const Deck deck = deck_from(1);
    const Time start = Clock::now();
    int entered = 0;
    int seated = 0;
    for (int i = 0; i < strangers; ++i) {
        const std::string stranger = from(i);
        const auto welcome = client.enter(stranger);
        if (!welcome) continue;
        ++entered;
        if (client.sit(target::host(deck), stranger, *welcome)) ++seated;
    }
    std::cout << "strangers from " << who << ": " << entered << " entered and " << seated
              << " hosted in " << seconds_since(start) << " s\n";
}

/// Whether a newcomer entered and hosted, and a friend joined, within the time allowed.
bool newcomer_is_joined(Client& client, const std::string& host_from,
                        const std::string& guest_from) {
    const Time start = Clock::now();
    const auto host = client.enter(host_from);
    const auto guest = client.enter(guest_from);
    const auto room =
        host ? client.sit(target::host(deck_from(1)), host_from, *host) : std::nullopt;
    const auto joined =
        room && guest ? client.sit(target::join(room->room_name, deck_from(11)), guest_from, *guest)
                      : std::nullopt;
    std::optional<protocol::RoomView> view;
    while (joined && seconds_since(start) < time_allowed.count()) {
        view = protocol::parse_room_view(
            client.get(target::poll(false), host_from, bearer(room->token)).body());
        if (view && view->phase == protocol::Phase::playing) break;
    }
    const bool paired = view && view->phase == protocol::Phase::playing;
    std::cout << "a newcomer hosted and was joined: " << (paired ? "yes" : "no") << ", in "
              << seconds_since(start) * 1000 << " ms (bar: within " << time_allowed.count()
              << " s)\n";
    return paired && seconds_since(start) < time_allowed.count();
}

int run(std::string_view address) {
    asio::io_context io;
    Client client(resolve_endpoint(io, address));

    crowd(client, std::to_string(addresses) + " addresses", [](int i) {
        const int n = i % addresses;
        return "10.1." + std::to_string(n / 256) + '.' + std::to_string(n % 256);
    });
    const bool first_joined = newcomer_is_joined(client, "192.0.2.1", "192.0.2.2");

    // Each from a /56 of its own, which only their common /32 shows to be one crowd.
    crowd(client, "one /32", [](int i) {
        std::ostringstream from;
        from << std::hex << "2001:db8:" << (i >> 8) << ':' << (i & 0xff) << "00::1";
        return from.str();
    });
    const bool second_joined = newcomer_is_joined(client, "192.0.2.3", "192.0.2.4");
    return first_joined && second_joined ? EXIT_SUCCESS : EXIT_FAILURE;
}

} // namespace
} // namespace tessarim::server

int main(int argc, char** argv) {
    if (argc != 2) {
        std::cerr << "usage: bench_server_crowd HOST:PORT\n";
        return EXIT_FAILURE;
    }
    try {
        return tessarim::server::run(argv[1]);
    } catch (const std::exception& error) {
        std::cerr << "bench_server_crowd: " << error.what() << '\n';
        return EXIT_FAILURE;
    }
}
