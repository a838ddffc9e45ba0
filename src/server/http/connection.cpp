/*
 * Runs one client's HTTP conversation as a coroutine: read a header, answer it, write the reply,
 * and go round again while the connection is kept alive. The buffer, the reply text and the error
 * code live across the rounds, while `last_served_` and the place in `held` record how recently
 * the connection was of use. Closing the socket makes the pending read or write fail, and that
 * ends the loop.
 */
#include "server/http/connection.h"

#include <boost/asio/write.hpp>
#include <boost/beast/core/flat_buffer.hpp>
#include <boost/beast/http/empty_body.hpp>
#include <boost/beast/http/parser.hpp>
#include <boost/beast/http/read.hpp>

namespace tessarim::server {
namespace {

namespace http = boost::beast::http;
using HttpRequest = http::request<http::empty_body>;

constexpr std::size_t max_request_size = 4096;

/// Empty if the request has no such header.
std::string_view last_header(const HttpRequest& request, std::string_view name) {
    // Repeated headers stay in their order of arrival, so of two lines the second one's value is
    // returned. The check for an empty range must come first, as `std::prev` needs an element to
    // step back to.
    const auto [first, end] = request.equal_range(name);
    if (first == end) return {};
    return std::prev(end)->value();
}

Reply answer(const HttpRequest& request, const Peer& peer, Service& service) {
    const Peer client = peer.on_behalf_of(last_header(request, "X-Forwarded-For"));
    const std::string_view authorization = request[http::field::authorization];
    return service.handle({request.target(), authorization, client.name, client.network},
                          Clock::now());
}

/// Every reply has the same few headers, so one string does for a message and its serializer.
void write_response(const Reply& reply, bool keep_alive, std::string& response) {
    const auto code = static_cast<unsigned>(reply.status);
    response.assign("HTTP/1.1 ")
        .append(std::to_string(code))
        .append(" ")
        .append(http::obsolete_reason(http::int_to_status(code)))
        .append("\r\nContent-Type: application/json\r\nCache-Control: no-store\r\nConnection: ")
        .append(keep_alive ? "keep-alive" : "close")
        .append("\r\nContent-Length: ")
        .append(std::to_string(reply.body.size()))
        .append("\r\n\r\n")
        .append(reply.body);
}

} // namespace

Task Connection::serve(Service& service, Holdings<Connection*>& held) {
    // Outlives the single request, because a read may already have taken in the beginning of the
    // next one.
    boost::beast::flat_buffer buffer(max_request_size);
    std::string response;
    ErrorCode error;
    for (bool keep_alive = true; keep_alive && !error;) {
        http::request_parser<http::empty_body> parser;
        parser.header_limit(max_request_size);
        co_await http::async_read_header(socket_, buffer, parser, into(error));
        if (error == http::error::end_of_stream) break;

        const HttpRequest& request = parser.get();
        // A request that announces a body is not done after its header. It is refused and the
        // connection closed, or else its body would be read as the next request.
        const bool plain_get = !error && parser.is_done() && request.method() == http::verb::get;
        keep_alive = plain_get && parser.keep_alive();
        const Reply reply = plain_get ? answer(request, peer_, service)
                                      : Reply{Status::bad_request, to_body(Status::bad_request)};

        write_response(reply, keep_alive, response);
        // This overwrites `error`, so after a failed read it is `keep_alive`, already false, that
        // ends the loop.
        co_await asio::async_write(socket_, asio::buffer(response), into(error));
        last_served_ = Clock::now();
        held.use(holding);
    }
}

void Connection::cut_off() {
    ErrorCode ignored;
    socket_.close(ignored);
}

} // namespace tessarim::server
