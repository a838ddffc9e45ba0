/*
 * Splits and resolves host and port pairs, and reduces a peer's address to a name and a network. A
 * forwarded address replaces the peer's own when the connection comes from this machine. Text that
 * cannot be parsed gives an empty result, an exception or the unchanged peer, depending on the
 * function.
 */
#include "server/http/address.h"

#include <charconv>

namespace tessarim::server {
namespace {

std::optional<std::uint16_t> port_of(std::string_view digits) {
    const char* const end = digits.data() + digits.size();
    std::uint16_t port = 0;
    const auto read = std::from_chars(digits.data(), end, port);
    // Empty text, a number above 65535 and trailing characters, as in "80x", are all refused.
    if (read.ec != std::errc() || read.ptr != end) return std::nullopt;
    return port;
}

/// The first `bits` of the address, which must be whole bytes, and the rest zero.
asio::ip::address_v6 prefix_of(const asio::ip::address_v6& address, std::size_t bits) {
    auto bytes = address.to_bytes();
    std::fill(bytes.begin() + static_cast<std::ptrdiff_t>(bits / 8), bytes.end(), 0);
    return asio::ip::address_v6(bytes);
}

} // namespace

std::optional<HostAndPort> split_address(std::string_view address) {
    // The last colon, because an IPv6 host has colons of its own.
    const std::size_t colon = address.rfind(':');
    const auto port = colon == address.npos ? std::nullopt : port_of(address.substr(colon + 1));
    if (!port || colon == 0) return std::nullopt;

    std::string_view host = address.substr(0, colon);
    if (host.starts_with('[') && host.ends_with(']')) host = host.substr(1, host.size() - 2);
    return HostAndPort{host, *port};
}

tcp::endpoint resolve_endpoint(asio::io_context& io, std::string_view address) {
    const auto split = split_address(address);
    if (!split) throw std::runtime_error("expected HOST:PORT");
    return *tcp::resolver(io)
                .resolve(std::string(split->host), std::to_string(split->port))
                .begin();
}

Peer::Peer(asio::ip::address address) {
    // Unmapped first, since mapped IPv4 addresses share the same first 64 bits, all zero, and
    // would otherwise get one common name.
    if (address.is_v6() && address.to_v6().is_v4_mapped()) {
        address = asio::ip::make_address_v4(asio::ip::v4_mapped, address.to_v6());
    }
    if (address.is_v6()) {
        name = prefix_of(address.to_v6(), 64).to_string();
        // A /56 spans 256 of the /64 prefixes used as names.
        network = prefix_of(address.to_v6(), 56).to_string() + "/56";
    } else {
        name = network = address.to_string();
    }
    is_local = address.is_loopback();
}

// If the text has no comma or space, find_last_of gives npos, and npos + 1 wraps to 0, so the
// whole text is taken.
Peer Peer::on_behalf_of(std::string_view forwarded_for) const {
    if (!is_local || forwarded_for.empty()) return *this;
    // The proxy adds the last entry; those before it are the client's own words.
    const std::string last(forwarded_for.substr(forwarded_for.find_last_of(", ") + 1));
    ErrorCode error;
    const auto client = asio::ip::make_address(last, error);
    return error ? *this : Peer(client);
}

} // namespace tessarim::server
