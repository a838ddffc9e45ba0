#pragma once

#include "protocol/token.h"
#include "server/holdings.h"
#include "server/random.h"
#include "server/settings.h"
#include "server/tally.h"

namespace tessarim::server {

using protocol::SeatToken;
using protocol::VisitorToken;

struct Visitor {
    VisitorToken token;
    std::string name;
    /// Where it entered from.
    std::string address;
    std::string network;
    Time heard;
    bool online = false;
    /// The last seat that it took, which may be gone by now.
    std::optional<SeatToken> seat{};
    /// Among the visitors, by network.
    Holdings<VisitorToken>::Place holding{};
};

/// Everybody who has entered the lobby and been heard from lately, there or in a room.
class Visitors {
public:
    Visitors(const Limits& limits, Dice& dice) : limits_(limits), dice_(dice) {}

    Visitor& enter(const std::string& address, const std::string& network, Time now);
    /// Null if there is no such visitor.
    Visitor* find(const VisitorToken& token);
    /// Notes a sign of life.
    void hear(Visitor& visitor, Time now);
    void sweep(Time now);

    int online() const { return online_; }

private:
    using Entry = std::unordered_map<VisitorToken, Visitor>::iterator;

    void set_online(Visitor& visitor, bool online);
    Entry forget(Entry entry);

    const Limits& limits_;
    Dice& dice_;
    std::unordered_map<VisitorToken, Visitor> visitors_;
    Tally per_address_;
    /// By network.
    Holdings<VisitorToken> holdings_;
    int online_ = 0;
};

} // namespace tessarim::server
