/*
 * Keeps the latest chat lines, dropping the oldest at the limit, and takes a new one after checks
 * for emptiness, repetition and rate.
 */
#include "server/chat.h"

#include "server/refusal.h"

namespace tessarim::server {
namespace {

/// The same words within this time are a request sent again because its reply was lost.
constexpr std::chrono::seconds repeat_window{15};

} // namespace

void Chat::say(const Visitor& speaker, std::string text, Time now) {
    require(!text.empty(), Status::bad_request);
    // Comes before the limits, so a resent line returns normally, uses up no allowance and is not
    // shown twice.
    if (is_repeat(speaker, text, now)) return;
    // Both limits are asked before either is charged, so a line refused for its address costs the
    // visitor's allowance nothing.
    require(per_visitor_.allows(speaker.token, now), Status::slow_down);
    require(per_address_.allows(speaker.address, now), Status::slow_down);

    per_visitor_.charge(speaker.token, now);
    per_address_.charge(speaker.address, now);
    if (entries_.size() == protocol::max_chat_lines) entries_.pop_front();
    entries_.push_back({{speaker.name, std::move(text)}, speaker.token, now});
}

void Chat::sweep(Time now) {
    per_address_.sweep(now);
    per_visitor_.sweep(now);
}

std::vector<protocol::ChatLine> Chat::lines() const {
    std::vector<protocol::ChatLine> lines;
    for (const Entry& entry : entries_) lines.push_back(entry.line);
    return lines;
}

bool Chat::is_repeat(const Visitor& speaker, const std::string& text, Time now) const {
    return std::any_of(entries_.begin(), entries_.end(), [&](const Entry& entry) {
        // A line said exactly 15 seconds ago still counts as a repeat.
        return entry.speaker == speaker.token && entry.line.text == text &&
               now - entry.said <= repeat_window;
    });
}

} // namespace tessarim::server
