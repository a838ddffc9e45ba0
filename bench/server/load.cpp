// bench_server_load HOST:PORT MATCHES
// Plays that many matches at once against a running server, and fails unless all end properly.

#include <iostream>

#include "player.h"
#include "server/http/address.h"
#include "server/http/open_files.h"

#include <boost/asio/co_spawn.hpp>

namespace tessarim::server {
namespace {

constexpr std::chrono::seconds time_allowed{90};

void report_failure(std::exception_ptr failure) {
    try {
        std::rethrow_exception(failure);
    } catch (const std::exception& error) {
        std::cerr << "first error: " << error.what() << '\n';
    }
}

void report_replies(std::vector<Duration> times, Duration run_time) {
    if (times.empty()) return;
    std::sort(times.begin(), times.end());
    const auto percentile = [&](std::size_t percent) {
        return std::chrono::duration<double, std::milli>(times[times.size() * percent / 100]);
    };
    std::cout.precision(3);
    std::cout << "requests: " << times.size() << " in " << run_time / std::chrono::seconds(1)
              << " s; reply time: median " << percentile(50).count() << " ms, 99th percentile "
              << percentile(99).count() << " ms\n";
}

int run(std::string_view address, std::size_t matches) {
    asio::io_context io(1);
    Load load{resolve_endpoint(io, address), std::vector<std::string>(matches)};
    std::size_t finished = 0;
    std::exception_ptr first_failure;
    const auto note_end = [&](std::exception_ptr failure) {
        if (!failure) ++finished;
        if (!first_failure) first_failure = failure;
    };
    for (std::size_t match = 0; match < matches; ++match) {
        for (const auto role : {protocol::Role::host, protocol::Role::client}) {
            asio::co_spawn(io, play(load, match, role), note_end);
        }
    }

    const Time start = Clock::now();
    io.run_for(time_allowed);
    const std::size_t errors = 2 * matches - finished;
    std::cout << "matches at once: " << load.players_in_match / 2 << "; errors: " << errors
              << " (bar: none)\n";
    report_replies(load.reply_times, Clock::now() - start);
    if (first_failure) report_failure(first_failure);
    return errors == 0 ? EXIT_SUCCESS : EXIT_FAILURE;
}

} // namespace
} // namespace tessarim::server

int main(int argc, char** argv) {
    if (argc != 3) {
        std::cerr << "usage: bench_server_load HOST:PORT MATCHES\n";
        return EXIT_FAILURE;
    }
    tessarim::server::raise_open_file_limit();
    return tessarim::server::run(argv[1], std::stoul(argv[2]));
}
