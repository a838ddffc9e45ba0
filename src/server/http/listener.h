#pragma once

#include <memory>
#include <string>

#include "server/clock.h"

namespace tessarim::server {

class Service;

struct ConnectionLimits {
    std::size_t connections = 10'000;
    /// Loopback is exempt: a proxy there speaks for everybody.
    std::size_t connections_per_address = 128;
    /// For an IPv6 /56. A full house makes room from the widest crowd too (`Holdings`).
    std::size_t connections_per_network = 512;
    /// A connection that gets through no whole request in this time is closed, idle or slow.
    Duration patience = std::chrono::seconds(15);
};

/// Serves a Service over HTTP, on the thread that calls `run`.
class Listener {
public:
    /// Listens on HOST:PORT at once; port 0 takes any free one.
    /// Throws a std::runtime_error with one clear line if it cannot.
    Listener(Service& service, std::string_view address, ConnectionLimits limits = {});
    ~Listener();

    /// As HOST:PORT, with the port that it really has.
    std::string address() const;

    /// Returns once stopped.
    void run();
    /// May be called from any thread, also before `run`.
    void stop();
    /// Has SIGTERM and SIGINT stop it.
    void stop_on_signals();

private:
    struct State;
    std::unique_ptr<State> state_;
};

} // namespace tessarim::server
