#include "server/visitors.h"

#include "server/refusal.h"

namespace tessarim::server {
namespace {

constexpr std::chrono::seconds offline_after{10};
constexpr std::chrono::minutes forgotten_after{5};

/// Such as "Mivo42": easy to say, and at home in no language more than another.
std::string draw_name(Dice& dice) {
    constexpr std::string_view letters_by_place[] = {"BDFGKLMNRSTVZ", "aeiou",     "bdlmnrsvz",
                                                     "aeiou",         "123456789", "0123456789"};
    std::string name;
    for (const std::string_view letters : letters_by_place) {
        name += letters[dice.roll(0, static_cast<int>(letters.size()) - 1)];
    }
    return name;
}

} // namespace

Visitor& Visitors::enter(const std::string& address, Time now) {
    require(per_address_.of(address) < limits_.visitors_per_address, Status::slow_down);
    require(visitors_.size() < limits_.visitors, Status::server_full);

    const auto token = random_token<VisitorToken>();
    Visitor& visitor = visitors_[token] = {token, draw_name(dice_), address, now};
    per_address_.add(address);
    set_online(visitor, true);
    return visitor;
}

Visitor* Visitors::hear(const VisitorToken& token, Time now) {
    const auto found = visitors_.find(token);
    if (found == visitors_.end()) return nullptr;
    Visitor& visitor = found->second;
    visitor.heard = now;
    set_online(visitor, true);
    return &visitor;
}

void Visitors::sweep(Time now) {
    for (auto entry = visitors_.begin(); entry != visitors_.end();) {
        Visitor& visitor = entry->second;
        const Duration silence = now - visitor.heard;
        if (silence > offline_after) set_online(visitor, false);
        if (silence > forgotten_after) {
            per_address_.remove(visitor.address);
            entry = visitors_.erase(entry);
        } else {
            ++entry;
        }
    }
}

void Visitors::set_online(Visitor& visitor, bool online) {
    if (visitor.online != online) online_ += online ? 1 : -1;
    visitor.online = online;
}

} // namespace tessarim::server
