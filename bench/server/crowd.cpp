// bench_server_crowd HOST:PORT hosts|pairs|guesses
// Crowds a running server, as if through a proxy on this machine, in one of three ways.
// hosts: fills it with strangers from 700 addresses, each of whom enters and hosts. Then a
// newcomer enters and hosts, and a friend joins. Then the same again with strangers from as many
// networks of one /32.
// pairs: the same with crowds that host and join each other's rooms as fast as they may and poll
// every seat: one from a /48, and then one from the /48s of one /32.
// Both fail unless each time the two are in a match within a few seconds.
// guesses: fills the table of wrong room names from 20,000 addresses, and then guesses from 2,000
// more. Fails unless a guess costs about as much once the table is full as while it fills.

#include <functional>
#include <iostream>
#include <sstream>
#include <stdexcept>
#include <vector>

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
/// How many times as long a wrong guess may take once the table of them is full.
constexpr double slowdown_allowed = 3;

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

/// The address of the `address`th /64 of the `network`th /56 of a /32 that has not been used yet.
std::string in_slash32(int slash32, int network, int address) {
    std::ostringstream in;
    in << std::hex << "2001:" << slash32 << ':' << (network >> 8) << ':'
       << ((network & 0xff) << 8 | address) << "::1";
    return in.str();
}

/// Microseconds for each wrong guess of a room's name, from so many addresses of one /32, 40 of
/// each /56.
double guess_from(Client& client, int slash32, int addresses) {
    Duration guessing{};
    for (int i = 0; i < addresses; ++i) {
        const std::string stranger = in_slash32(slash32, i / 40, i % 40);
        const auto welcome = client.enter(stranger);
        if (!welcome) throw std::runtime_error("a stranger could not enter");
        const Time start = Clock::now();
        const auto reply =
            client.get(target::join("1", deck_from(1)), stranger, bearer(welcome->token));
        guessing += Clock::now() - start;
        if (reply.result() != http::status::not_found) {
            throw std::runtime_error("a wrong guess was answered " +
                                     std::to_string(reply.result_int()));
        }
    }
    return std::chrono::duration<double, std::micro>(guessing).count() / addresses;
}

/// Whether a wrong guess costs about as much once the table of wrong room names is full.
bool guesses_stay_cheap(Client& client) {
    constexpr int table = 20'000;
    constexpr int more = 2'000;
    const double filling = guess_from(client, 0xdbb, table);
    // From elsewhere, whose visitors can take the places of the first ones.
    const double full = guess_from(client, 0xdbc, more);
    std::cout << "wrong room names: " << filling << " us a guess while the table of " << table
              << " addresses fills, " << full << " us once it is full (bar: at most "
              << slowdown_allowed << " times as long)\n";
    return full <= slowdown_allowed * filling;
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

/// Strangers from 667 /64s in 167 /56s host and join each other's rooms as fast as the server
/// lets them, are ready at once, and then poll every seat that they have.
void pairing_crowd(Client& client, const std::string& who,
                   const std::function<std::string(int network, int address)>& from) {
    struct Stranger {
        std::string address;
        protocol::Welcome host, guest;
    };
    const Time start = Clock::now();
    std::vector<Stranger> strangers;
    for (int i = 0; i < 667; ++i) {
        const std::string address = from(i / 4, i % 4);
        const auto host = client.enter(address);
        const auto guest = client.enter(address);
        if (host && guest) strangers.push_back({address, *host, *guest});
    }
    std::vector<std::pair<std::string, protocol::Seat>> seats;
    std::optional<std::pair<std::string, protocol::Seat>> waiting;
    for (const Stranger& stranger : strangers) {
        for (;;) {
            if (!waiting) {
                const auto seat =
                    client.sit(target::host(deck_from(1)), stranger.address, stranger.host);
                if (!seat) break;
                waiting.emplace(stranger.address, *seat);
                continue;
            }
            const auto seat = client.sit(target::join(waiting->second.room_name, deck_from(1)),
                                         stranger.address, stranger.guest);
            if (!seat) break;
            for (const auto& [address, taken] : {*waiting, std::pair(stranger.address, *seat)}) {
                client.get(target::poll(true), address, bearer(taken.token));
                seats.emplace_back(address, taken);
            }
            waiting.reset();
        }
    }
    const double pairing = seconds_since(start);
    const Time polling = Clock::now();
    std::size_t kept = 0;
    for (const auto& [address, seat] : seats) {
        const auto reply = client.get(target::poll(false), address, bearer(seat.token));
        if (reply.result() == http::status::ok) ++kept;
    }
    std::cout << "strangers from " << who << " who pair with each other: " << strangers.size()
              << " entered twice and took " << seats.size() << " seats in pairs in " << pairing
              << " s; " << kept << " were still theirs when polled in " << seconds_since(polling)
              << " s\n";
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

/// Strangers who host, from 700 addresses and then from one /32.
bool hosts(Client& client) {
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
    return first_joined && second_joined;
}

/// Strangers who pair with each other, from one /48 and then from the /48s of one /32.
bool pairs(Client& client) {
    pairing_crowd(client, "one /48", [](int network, int address) {
        std::ostringstream from;
        from << std::hex << "2001:db9:1:" << (network << 8 | address) << "::1";
        return from.str();
    });
    const bool first_joined = newcomer_is_joined(client, "192.0.2.1", "192.0.2.2");

    // Each /56 in a /48 of its own.
    pairing_crowd(client, "the /48s of one /32", [](int network, int address) {
        return in_slash32(0xdba, network << 8, address);
    });
    const bool second_joined = newcomer_is_joined(client, "192.0.2.3", "192.0.2.4");
    return first_joined && second_joined;
}

int run(std::string_view address, std::string_view part) {
    asio::io_context io;
    Client client(resolve_endpoint(io, address));
    const std::pair<std::string_view, bool (*)(Client&)> parts[] = {
        {"hosts", &hosts}, {"pairs", &pairs}, {"guesses", &guesses_stay_cheap}};
    for (const auto& [name, measure] : parts) {
        if (name == part) return measure(client) ? EXIT_SUCCESS : EXIT_FAILURE;
    }
    throw std::runtime_error("no such part: " + std::string(part));
}

} // namespace
} // namespace tessarim::server

int main(int argc, char** argv) {
    if (argc != 3) {
        std::cerr << "usage: bench_server_crowd HOST:PORT hosts|pairs|guesses\n";
        return EXIT_FAILURE;
    }
    try {
        return tessarim::server::run(argv[1], argv[2]);
    } catch (const std::exception& error) {
        std::cerr << "bench_server_crowd: " << error.what() << '\n';
        return EXIT_FAILURE;
    }
}
