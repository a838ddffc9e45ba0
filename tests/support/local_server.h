#pragma once

#include "server/service.h"
#include "support/player.h"

namespace tessarim::test {

/// The real server without its sockets, on a clock that goes with the games' frames.
class LocalServer {
public:
    /// Whether a request, or the reply to it, gets through.
    struct Line {
        std::function<bool(const std::string& target)> passes_request = [](auto&) { return true; };
        std::function<bool()> passes_reply = [] { return true; };
        /// Where the requests come from, as the server counts its limits; the player's own if
        /// empty.
        std::string network{};
    };

    LocalServer() { restart(); }
    /// A new server, which knows nothing of the last, with the limits as they are now.
    void restart(std::string announcement = "Welcome, all") {
        service_.emplace(server::Settings{std::move(announcement), 1, limits});
    }
    void pass_frames(int frames) {
        now_ += server::Duration(std::chrono::seconds(frames)) / frames_per_second;
    }

    /// The line must outlive the player's game.
    void connect(Player& player, const Line& line) {
        player.http.server = [this, &player, &line](
                                 const std::string& url,
                                 const std::string& token) -> std::optional<FakeHttp::Answer> {
            const std::string target = url.substr(player.options.server.size());
            if (!line.passes_request(target)) return std::nullopt;
            const std::string authorization = token.empty() ? "" : "Bearer " + token;
            const server::Reply reply = service_->handle(
                {target, authorization, player.save.path().native(), line.network}, now_);
            if (!line.passes_reply()) return std::nullopt;
            return FakeHttp::Answer{static_cast<int>(reply.status), reply.body};
        };
    }

    server::Limits limits;

private:
    std::optional<server::Service> service_;
    server::Time now_{};
};

} // namespace tessarim::test
