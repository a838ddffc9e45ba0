/*
 * Holds recent chat in memory, each line with its speaker's token and time, so that resent lines
 * can be recognised and senders held to two separate limits.
 */
#pragma once

#include <deque>

#include "protocol/lobby.h"
#include "server/throttle.h"
#include "server/visitors.h"

namespace tessarim::server {

/// The last lines that were said in the lobby.
class Chat {
public:
    explicit Chat(const Limits& limits)
        : per_address_(limits.chat_per_address), per_visitor_(limits.chat_per_visitor) {}

    /// `text` must be clean.
    void say(const Visitor& speaker, std::string text, Time now);
    // Passes the time to both throttles; the kept lines are not touched.
    void sweep(Time now);

    // Oldest first, as copies that leave out the speakers' tokens.
    std::vector<protocol::ChatLine> lines() const;

private:
    struct Entry {
        protocol::ChatLine line;
        VisitorToken speaker;
        Time said;
    };

    bool is_repeat(const Visitor& speaker, const std::string& text, Time now) const;

    std::deque<Entry> entries_;
    Throttle<std::string> per_address_;
    Throttle<VisitorToken> per_visitor_;
};

} // namespace tessarim::server
