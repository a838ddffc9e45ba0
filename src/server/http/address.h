#pragma once

#include <optional>
#include <string>

#include "server/http/asio.h"

namespace tessarim::server {

struct HostAndPort {
    /// Without the brackets of an IPv6 address.
    std::string_view host;
    std::uint16_t port;
};

/// Reads HOST:PORT, with an IPv6 host in brackets; none if it is not that.
std::optional<HostAndPort> split_address(std::string_view address);

/// Reads HOST:PORT as `split_address` does. Throws if it is none or the host is unknown.
tcp::endpoint resolve_endpoint(asio::io_context& io, std::string_view address);

/// Whom the limits hold responsible for a request.
struct Peer {
    explicit Peer(asio::ip::address address);

    /// The client that a proxy on this machine names in X-Forwarded-For. Anybody else could
    /// make that header up, and stands for itself.
    Peer on_behalf_of(std::string_view forwarded_for) const;

    /// An IPv4 address, or the /64 of an IPv6 one, since a single household has all of that.
    std::string name;
    /// The IPv4 address again, or the /56 of an IPv6 one, which a household may also have whole.
    std::string network;
    bool is_local = false;
};

} // namespace tessarim::server
