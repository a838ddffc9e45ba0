#pragma once

#include <chrono>

#include "game/context.h"
#include "protocol/status.h"

namespace tessarim {

constexpr int frames_in(std::chrono::milliseconds duration) {
    return static_cast<int>(duration.count() * frames_per_second / 1000);
}

/// A request to the game server that is made again and again: one at a time, with a pause after
/// each reply. It counts frames, so nothing here reads a clock.
class Errand {
public:
    explicit Errand(std::chrono::milliseconds pause) : pause_(frames_in(pause)) {}

    /// To be called once a frame. True when it is time for the next request.
    bool tick() { return pending_ == RequestId::none && --wait_ < 0; }

    void send(const Context& game, const std::string& target, std::string_view token = {}) {
        pending_ = game.runtime.http.get(game.settings.serv_host + target, std::string(token));
    }

    /// Whether this is the reply that it waits for; if so, the pause begins.
    bool accepts(const HttpReply& reply) {
        if (reply.id != pending_) return false;
        pending_ = RequestId::none;
        wait_ = pause_;
        return true;
    }

    /// Drops the request under way and the pause, so that the next tick is due.
    void restart() {
        pending_ = RequestId::none;
        wait_ = 0;
    }

private:
    int pause_;
    int wait_ = 0;
    RequestId pending_ = RequestId::none;
};

inline bool has_status(const HttpReply& reply, protocol::Status status) {
    return reply.status == 0 && reply.http_status == static_cast<int>(status);
}

/// Nothing unless the server said yes and the body is sound.
template <class Value>
std::optional<Value> parse_reply(const HttpReply& reply,
                                 std::optional<Value> (*parse)(std::string_view)) {
    return has_status(reply, protocol::Status::ok) ? parse(reply.result) : std::nullopt;
}

} // namespace tessarim
