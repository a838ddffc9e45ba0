/*
 * Talks to a listener over real loopback sockets and checks what it answers, refuses and cuts off.
 * Running serves a service on a thread of its own; exchange() sends raw bytes and gathers the
 * reply until the server closes, so requests meant to succeed end by asking for the close. The
 * last two tests open no socket: they check which name and network a peer gets, and whose entry is
 * given up when such networks fill a table.
 */
#include "server/http/listener.h"

#include <thread>

#include "server/http/address.h"
#include "server/service_fixture.h"

#include <boost/asio/read.hpp>
#include <boost/asio/write.hpp>

namespace tessarim::server {
namespace {

using testing::HasSubstr;
using testing::Not;
using testing::StartsWith;

std::string request(const std::string& target, const std::string& headers = "") {
    return "GET " + target + " HTTP/1.1\r\nHost: test\r\n" + headers + "\r\n";
}

const std::string then_close = "Connection: close\r\n";

/// A real listener on a thread of its own.
class Running {
public:
    explicit Running(ConnectionLimits limits = {}) : listener_(service_, "127.0.0.1:0", limits) {}
    // stop() has to come first: thread_ is joined after this body, and the join returns only once
    // run() has ended.
    ~Running() { listener_.stop(); }

    /// From any address of loopback.
    Socket connect(const std::string& from = "127.0.0.1") {
        Socket socket(io_);
        socket.open(tcp::v4());
        // Port 0 leaves the port to the system; the address decides which peer the server sees.
        socket.bind({asio::ip::make_address(from), 0});
        socket.connect(endpoint_);
        return socket;
    }

    /// All that the server says until it closes the connection.
    static std::string exchange(Socket socket, const std::string& bytes) {
        std::string received;
        ErrorCode error;
        // Neither error is looked at, so a server that hangs up early still yields what it had
        // sent, and an unanswered close shows as an empty string.
        asio::write(socket, asio::buffer(bytes), error);
        asio::read(socket, asio::dynamic_buffer(received), error);
        return received;
    }
    std::string exchange(const std::string& bytes) { return exchange(connect(), bytes); }

private:
    Service service_{{.limits = {.visitors_per_address = 1}}};
    Listener listener_;
    asio::io_context io_;
    tcp::endpoint endpoint_ = resolve_endpoint(io_, listener_.address());
    // Declared last, so that it starts when the listener and the endpoint exist and is joined
    // before they go.
    std::jthread thread_{[this] { listener_.run(); }};
};

TEST(Listener, KeepsAConnectionAliveAndPassesTheHeadersOn) {
    Running server;
    const std::string entered = server.exchange(request(target::enter(), then_close));
    const auto welcome = protocol::parse_welcome(entered.substr(entered.find('{'))).value();

    const std::string replies = server.exchange(
        request(target::enter()) + request(target::enter(), "X-Forwarded-For: 192.0.2.7\r\n") +
        request(target::lobby(), "authorization: " + bearer(welcome.token) + "\r\n" + then_close));
    EXPECT_THAT(replies, StartsWith("HTTP/1.1 429"));
    EXPECT_THAT(replies, HasSubstr(R"("online":2)"));
}

TEST(Listener, RefusesAllButAPlainGet) {
    Running server;
    const std::string bad[] = {
        "POST /zv.php?act=status HTTP/1.1\r\n\r\n",
        "\x16\x03\x01 no HTTP\r\n\r\n",
        request(target::status(), "Content-Length: 99999999\r\n"),
        request(target::status(), "Transfer-Encoding: chunked\r\n"),
        request(target::status(), "Padding: " + std::string(99'999, 'a') + "\r\n"),
    };
    for (const std::string& bytes : bad) {
        EXPECT_THAT(server.exchange(bytes), Not(HasSubstr("200 OK"))) << bytes.substr(0, 80);
    }
    EXPECT_THAT(server.exchange(request(target::status(), then_close)), HasSubstr("200 OK"));
}

TEST(Listener, CutsOffARequestThatNeverEnds) {
    Running server({.patience = 20ms});
    Socket socket = server.connect();
    ErrorCode error;
    asio::write(socket, asio::buffer(std::string("GET /")), error);
    int sent = 0;
    // A byte every 5 ms keeps the connection busy, so the patience of 20 ms has to cover the whole
    // request, not the gap between bytes. Sending 4,000 bytes would take at least 20 s.
    for (; !error; ++sent, std::this_thread::sleep_for(5ms)) {
        asio::write(socket, asio::buffer("a", 1), error);
    }
    EXPECT_LT(sent, 4000) << "closed for its size, not for its slowness";
}

TEST(Listener, BoundsItsConnections) {
    Running server({.connections = 1, .patience = 1h});
    const std::string status = request(target::status(), then_close);
    Socket first = server.connect();
    // The sole place is held by first, from the same address, so the newcomer is closed
    // unanswered. Once first is served, its place is free again.
    EXPECT_EQ(server.exchange(status), "");
    EXPECT_THAT(server.exchange(std::move(first), status), HasSubstr("200 OK"));
    EXPECT_THAT(server.exchange(status), HasSubstr("200 OK"));
}

TEST(Listener, AFullHouseMakesRoomAtTheCostOfTheAddressThatHoldsMost) {
    Running server({.connections = 3, .patience = 1h});
    const std::string status = request(target::status(), then_close);
    std::vector<Socket> crowd;
    for (int i = 0; i < 3; ++i) crowd.push_back(server.connect("127.0.0.2"));
    EXPECT_THAT(server.exchange(server.connect("127.0.0.3"), status), HasSubstr("200 OK"));
    EXPECT_THAT(server.exchange(std::move(crowd.back()), status), HasSubstr("200 OK"));
    EXPECT_EQ(server.exchange(std::move(crowd.front()), status), "");
}

TEST(Listener, SaysWhyItCannotListen) {
    Service service;
    const Listener first(service, "127.0.0.1:0");
    const std::string addresses[] = {first.address(), "8731", ":8731", "127.0.0.1:65536"};
    for (const std::string& address : addresses) {
        EXPECT_THAT([&] { Listener(service, address); },
                    testing::ThrowsMessage<std::runtime_error>(HasSubstr(address)));
    }
}

TEST(Peer, IsTheForwardedClientOnlyBehindALocalProxy) {
    // Each case gives the address, the header, and the name and network expected. The header
    // counts only from loopback, IPv4-mapped or not; its last entry is taken, and one that is no
    // address changes nothing. IPv6 names keep 64 bits and networks 56, so the group 2ff stays in
    // the name and becomes 200 in the network.
    const std::array<std::string, 4> cases[] = {
        {"192.0.2.1", "192.0.2.9", "192.0.2.1", "192.0.2.1"},
        {"127.0.0.1", "10.0.0.1, 192.0.2.9", "192.0.2.9", "192.0.2.9"},
        {"127.0.0.1", "nonsense", "127.0.0.1", "127.0.0.1"},
        {"::ffff:127.0.0.1", "2001:db8:1:2:3:4:5:6", "2001:db8:1:2::", "2001:db8:1::/56"},
        {"::ffff:127.0.0.1", "2001:db8:1:2ff::1", "2001:db8:1:2ff::", "2001:db8:1:200::/56"},
        {"::ffff:192.0.2.1", "", "192.0.2.1", "192.0.2.1"},
    };
    for (const auto& [address, forwarded_for, name, network] : cases) {
        const Peer peer = Peer(asio::ip::make_address(address)).on_behalf_of(forwarded_for);
        EXPECT_EQ(peer.name, name);
        EXPECT_EQ(peer.network, network);
    }
}

/// As the listener holds its connections, which it cannot be sent from other addresses than its
/// own.
TEST(Peer, ACrowdSpreadOverOneSlash32GivesWayToANewcomerFromElsewhere) {
    const auto network_of = [](const std::string& address) {
        return Peer(asio::ip::make_address(address)).network;
    };
    const std::size_t crowd = ConnectionLimits().connections - 3;
    Holdings<std::size_t> connections;
    std::vector<Holdings<std::size_t>::Place> places;
    for (std::size_t i = 0; i < crowd; ++i) {
        places.push_back(connections.add(i, network_of(first_of_network_in_one_slash32(i) + "1")));
    }
    // A household of three beside the crowd.
    for (std::size_t i = crowd; i < crowd + 3; ++i) {
        places.push_back(connections.add(i, network_of("2001:db9:1::1")));
    }

    // A newcomer of the crowd's own can take only from a network that holds more than its own.
    const std::pair<const char*, std::optional<std::size_t>> cases[] = {
        {"192.0.2.1", 0}, {"2001:db9::1", 0}, {"2001:db8::2", crowd}, {"2001:db9:1::2", 0}};
    // For 2001:db8::2, inside the crowd's /32, the household's /56 with three entries is the one
    // that holds more, so its first entry, numbered crowd, goes. The others take entry 0, the
    // crowd's oldest.
    for (const auto& [newcomer, victim] : cases) {
        EXPECT_EQ(connections.victim_for(network_of(newcomer)), victim) << newcomer;
    }
}

} // namespace
} // namespace tessarim::server
