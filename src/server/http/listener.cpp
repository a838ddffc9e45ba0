#include "server/http/listener.h"

#include <list>
#include <sstream>

#include "server/http/connection.h"
#include "server/tally.h"

#include <boost/asio/co_spawn.hpp>
#include <boost/asio/signal_set.hpp>
#include <boost/asio/steady_timer.hpp>

namespace tessarim::server {

struct Listener::State {
    State(Service& service, ConnectionLimits limits) : service(service), limits(limits) {}

    void listen(std::string_view address);
    Task accept_connections();
    Task cut_off_laggards();
    Task pause(Duration duration);
    bool has_room_for(const Peer& peer);
    void admit(Socket socket, const Peer& peer);
    void cut_off(Connection& connection);

    Service& service;
    ConnectionLimits limits;
    asio::io_context io{1};
    asio::basic_socket_acceptor<tcp, Executor> acceptor{io};
    asio::signal_set signals{io};
    std::list<Connection> connections;
    Tally per_address;
    /// By network. Those that are cut off are pinned until they end, and count until then.
    Holdings<Connection*> holdings;
};

void Listener::State::listen(std::string_view address) {
    const tcp::endpoint endpoint = resolve_endpoint(io, address);
    acceptor.open(endpoint.protocol());
    acceptor.set_option(tcp::acceptor::reuse_address(true));
    acceptor.bind(endpoint);
    acceptor.listen();
}

Task Listener::State::accept_connections() {
    constexpr std::chrono::milliseconds pause_after_error{50};
    for (;;) {
        Socket socket(io);
        tcp::endpoint remote;
        ErrorCode error;
        co_await acceptor.async_accept(socket, remote, into(error));
        if (error) {
            // Most likely out of file descriptors, and trying again at once would only spin.
            co_await pause(pause_after_error);
        } else if (const Peer peer(remote.address()); has_room_for(peer)) {
            admit(std::move(socket), peer);
        }
    }
}

/// One round over all connections now and then costs far less than a timer for every request.
Task Listener::State::cut_off_laggards() {
    for (;;) {
        co_await pause(limits.patience / 8);
        const Time too_long_ago = Clock::now() - limits.patience;
        for (Connection& connection : connections) {
            if (connection.last_served() < too_long_ago) cut_off(connection);
        }
    }
}

Task Listener::State::pause(Duration duration) {
    asio::steady_timer timer(io, duration);
    ErrorCode ignored;
    co_await timer.async_wait(into(ignored));
}

/// When all are taken, the group of addresses that holds the most, if that is at least two more
/// than the newcomer's, loses the connection that it has used least lately (`Holdings`). That one
/// ends in a moment.
bool Listener::State::has_room_for(const Peer& peer) {
    if (!peer.is_local && (per_address.of(peer.name) >= limits.connections_per_address ||
                           holdings.of(peer.network) >= limits.connections_per_network))
        return false;
    if (connections.size() < limits.connections) return true;

    const std::optional<Connection*> idlest = holdings.victim_for(peer.network);
    if (idlest) cut_off(**idlest);
    return idlest.has_value();
}

void Listener::State::admit(Socket socket, const Peer& peer) {
    const auto connection = connections.emplace(connections.end(), std::move(socket), peer);
    per_address.add(peer.name);
    connection->holding = holdings.add(&*connection, peer.network);
    // An exception costs its own connection and no other.
    asio::co_spawn(io, connection->serve(service, holdings),
                   [this, connection](std::exception_ptr) {
                       per_address.remove(connection->peer().name);
                       holdings.remove(connection->holding);
                       connections.erase(connection);
                   });
}

void Listener::State::cut_off(Connection& connection) {
    connection.cut_off();
    holdings.pin(connection.holding);
}

Listener::Listener(Service& service, std::string_view address, ConnectionLimits limits)
    : state_(std::make_unique<State>(service, limits)) {
    try {
        state_->listen(address);
    } catch (const std::runtime_error& error) {
        throw std::runtime_error("cannot listen on " + std::string(address) + ": " + error.what());
    }
    // Without either of these two the server is of no use, so their failure ends `run`.
    const auto pass_on = [](std::exception_ptr failure) {
        if (failure) std::rethrow_exception(failure);
    };
    asio::co_spawn(state_->io, state_->accept_connections(), pass_on);
    asio::co_spawn(state_->io, state_->cut_off_laggards(), pass_on);
}

Listener::~Listener() = default;

std::string Listener::address() const {
    std::ostringstream text;
    text << state_->acceptor.local_endpoint();
    return text.str();
}

void Listener::run() {
    state_->io.run();
}

void Listener::stop() {
    state_->io.stop();
}

void Listener::stop_on_signals() {
    state_->signals.add(SIGTERM);
    state_->signals.add(SIGINT);
    state_->signals.async_wait([this](const ErrorCode&, int) { stop(); });
}

} // namespace tessarim::server
