#pragma once

#include "server/http/address.h"
#include "server/service.h"

namespace tessarim::server {

/// One client's HTTP connection, kept alive from request to request.
class Connection {
public:
    Connection(Socket socket, Peer peer) : socket_(std::move(socket)), peer_(std::move(peer)) {}

    /// Answers requests until the client goes, sends something malformed or is cut off. Each reply
    /// makes it the most recently used of `held`.
    Task serve(Service& service, Holdings<Connection*>& held);
    /// Makes `serve` end.
    void cut_off();

    const Peer& peer() const { return peer_; }
    /// Among the listener's connections, by network.
    Holdings<Connection*>::Place holding;
    /// When it was opened or last had a reply; bytes that merely trickle in do not count.
    Time last_served() const { return last_served_; }

private:
    Socket socket_;
    Peer peer_;
    Time last_served_ = Clock::now();
};

} // namespace tessarim::server
