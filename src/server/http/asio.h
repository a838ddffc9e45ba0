#pragma once

// Boost 1.74's Asio uses std::exchange without including its header.
#include <utility>

#include <boost/asio/awaitable.hpp>
#include <boost/asio/io_context.hpp>
#include <boost/asio/ip/tcp.hpp>
#include <boost/asio/redirect_error.hpp>
#include <boost/asio/use_awaitable.hpp>

namespace tessarim::server {

namespace asio = boost::asio;
using asio::ip::tcp;
using ErrorCode = boost::system::error_code;

// Naming the executor spares every operation a type-erased one.
using Executor = asio::io_context::executor_type;
using Socket = asio::basic_stream_socket<tcp, Executor>;
using Task = asio::awaitable<void, Executor>;

/// Makes an operation awaitable, and has it report to `error` where it would throw.
inline auto into(ErrorCode& error) {
    return asio::redirect_error(asio::use_awaitable_t<Executor>(), error);
}

} // namespace tessarim::server
