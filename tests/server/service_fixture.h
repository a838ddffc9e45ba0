#pragma once

#include <gmock/gmock.h>
#include <sstream>

#include "protocol/requests.h"
#include "protocol/timing.h"
#include "server/service.h"

namespace tessarim::server {

using namespace std::chrono_literals;
using protocol::RoomView;
namespace target = protocol::target;

/// Five cards in a row.
inline Deck deck_from(int first) {
    Deck deck;
    for (auto& card : deck) card = CardNumber(first++);
    return deck;
}

inline const Deck weak_deck = deck_from(1);
inline const Deck strong_deck = deck_from(111);

/// The first address of the `index`th /56 of 2001:db8::/32.
inline std::string first_of_network_in_one_slash32(std::size_t index) {
    std::ostringstream address;
    address << std::hex << "2001:db8:" << (index >> 8) << ':' << (index & 0xff) << "00::";
    return address.str();
}

/// A service and its clock. Every reply goes through the client's strict parser.
class ServiceTest : public testing::Test {
protected:
    explicit ServiceTest(Limits limits = {}) : service({"Welcome#!", 1, limits}) {}

    Reply get(const std::string& target, const std::string& authorization = "") {
        return service.handle({target, authorization, peer, network}, now);
    }
    Reply get(const std::string& target, const protocol::Seat& seat) {
        return get(target, bearer(seat.token));
    }

    /// The new visitor's authorization.
    std::string enter() {
        return bearer(protocol::parse_welcome(get(target::enter()).body).value().token);
    }
    protocol::Seat sit(const std::string& target, const std::string& visitor) {
        return protocol::parse_seat(get(target, visitor).body).value();
    }
    protocol::Seat sit(const std::string& target) { return sit(target, enter()); }

    RoomView view_after(const std::string& target, const protocol::Seat& seat) {
        return protocol::parse_room_view(get(target, seat).body).value();
    }
    RoomView poll(const protocol::Seat& seat) { return view_after(target::poll(false), seat); }
    protocol::Counts counts() { return protocol::parse_counts(get(target::status()).body).value(); }

    /// Makes the client come from the `index`th /56 of one /32, as a crowd that has many.
    void from_network_of_one_slash32(std::size_t index) {
        peer = first_of_network_in_one_slash32(index);
        network = peer + "/56";
    }

    /// Two newcomers from elsewhere: one hosts, and the other joins by the room's name.
    std::pair<protocol::Seat, protocol::Seat> newcomers_pair_up() {
        peer = "198.51.100.1";
        network.clear();
        const auto host = sit(target::host(weak_deck));
        peer = "198.51.100.2";
        return {host, sit(target::join(host.room_name, strong_deck))};
    }

    /// Lets time pass while these seats keep polling.
    void wait(std::chrono::seconds time, const std::vector<protocol::Seat>& present = {}) {
        for (; time > 0s; --time) {
            now += 1s;
            for (const protocol::Seat& seat : present) poll(seat);
        }
    }

    Service service;
    Time now{};
    std::string peer = "192.0.2.1";
    /// The peer's own if empty.
    std::string network{};
};

} // namespace tessarim::server
