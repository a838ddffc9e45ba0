/*
 * Registers visitors, finds them by token and forgets those who fall silent. Each is counted in
 * three places besides the table: by address, by network in `holdings_` and, while online, in
 * `online_`. `enter` and `forget` must keep these in step with the table.
 */
#include "server/visitors.h"

#include "server/refusal.h"

namespace tessarim::server {
namespace {

// Silence works in two stages. After 10 seconds a visitor no longer counts as online, but its
// token still works and `hear` brings it back; after 5 minutes it is forgotten.
constexpr std::chrono::seconds offline_after{10};
constexpr std::chrono::minutes forgotten_after{5};

/// Such as "Mivo42": easy to say, and at home in no language more than another.
std::string draw_name(Dice& dice) {
    constexpr std::string_view letters_by_place[] = {"BDFGKLMNRSTVZ", "aeiou",     "bdlmnrsvz",
                                                     "aeiou",         "123456789", "0123456789"};
    std::string name;
    for (const std::string_view letters : letters_by_place) {
        // This gives 13 * 5 * 9 * 5 * 9 * 10 = 263,250 names, and two visitors may draw the same
        // one; the token tells them apart.
        name += letters[dice.roll(0, static_cast<int>(letters.size()) - 1)];
    }
    return name;
}

} // namespace

Visitor& Visitors::enter(const std::string& address, const std::string& network, Time now) {
    // Both limits come before any eviction, so a group that is at its limit pushes nobody out. By
    // default the 65th visitor present from one address is refused.
    require(per_address_.of(address) < limits_.visitors_per_address, Status::slow_down);
    require(holdings_.of(network) < limits_.visitors_per_network, Status::slow_down);
    if (visitors_.size() >= limits_.visitors) {
        std::optional<VisitorToken> victim = holdings_.victim_for(network);
        // One that is no longer online will enter again if it comes back.
        const std::optional<VisitorToken> idlest = holdings_.least_used();
        if (!victim && idlest && now - visitors_.at(*idlest).heard > offline_after) victim = idlest;
        require(victim.has_value(), Status::server_full);
        forget(visitors_.find(*victim));
    }

    const auto token = random_token<VisitorToken>();
    Visitor& visitor = visitors_[token] = {token, draw_name(dice_), address, network, now};
    per_address_.add(address);
    visitor.holding = holdings_.add(token, network);
    // A new visitor starts offline, so this is what adds it to the count.
    set_online(visitor, true);
    return visitor;
}

Visitor* Visitors::find(const VisitorToken& token) {
    const auto found = visitors_.find(token);
    return found == visitors_.end() ? nullptr : &found->second;
}

void Visitors::hear(Visitor& visitor, Time now) {
    visitor.heard = now;
    holdings_.use(visitor.holding);
    set_online(visitor, true);
}

void Visitors::sweep(Time now) {
    for (auto entry = visitors_.begin(); entry != visitors_.end();) {
        Visitor& visitor = entry->second;
        const Duration silence = now - visitor.heard;
        if (silence > offline_after) set_online(visitor, false);
        // Erasing invalidates the entry, so `forget` hands back the next one.
        entry = silence > forgotten_after ? forget(entry) : std::next(entry);
    }
}

Visitors::Entry Visitors::forget(Entry entry) {
    Visitor& visitor = entry->second;
    // Must happen while the visitor still exists, or `online_` would go on counting it.
    set_online(visitor, false);
    per_address_.remove(visitor.address);
    holdings_.remove(visitor.holding);
    return visitors_.erase(entry);
}

void Visitors::set_online(Visitor& visitor, bool online) {
    // Counts only a change, so hearing from the same visitor again does not count it twice.
    if (visitor.online != online) online_ += online ? 1 : -1;
    visitor.online = online;
}

} // namespace tessarim::server
