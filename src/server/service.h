#pragma once

#include "server/chat.h"
#include "server/query.h"
#include "server/rooms.h"

namespace tessarim::server {

struct Request {
    /// The path and the query.
    std::string_view target;
    /// The value of the Authorization header, if there is one.
    std::string_view authorization{};
    /// The client's address, by which the limits count.
    std::string_view peer{};
    /// The wider group of addresses that the client may have whole, which the limits also count;
    /// the address itself if empty.
    std::string_view network{};
};

struct Reply {
    Status status = Status::ok;
    std::string body;
};

/// The whole game server but its sockets and its clock. For one thread at a time.
class Service {
public:
    explicit Service(Settings settings = {});
    Service(const Service&) = delete;
    Service& operator=(const Service&) = delete;

    /// `now` must never go back.
    Reply handle(const Request& request, Time now);

private:
    struct Call {
        Query query;
        Request request;
        Time now;
    };

    std::string dispatch(const Call& call);
    void sweep(Time now);

    // One for each act; it returns the body of the reply.
    std::string status(const Call& call);
    std::string enter(const Call& call);
    std::string lobby(const Call& call);
    std::string chat(const Call& call);
    std::string host(const Call& call);
    std::string join(const Call& call);
    std::string quick(const Call& call);
    std::string poll(const Call& call);
    std::string set_step(const Call& call);
    std::string pick(const Call& call);
    std::string leave(const Call& call);
    std::string outcome(const Call& call);

    /// Does not count as a sign of life until `hear`.
    Visitor& calling_visitor(const Call& call);
    /// Brings its match up to date, but does not count as a sign of life until `hear`.
    Seat& calling_seat(const Call& call);
    /// For a request that has passed every check, and so will be answered 200.
    void hear(Visitor& visitor, const Call& call);
    void hear(Seat& seat, const Call& call);
    std::string take_seat(const Call& call, const Wish& wish);
    protocol::Counts counts() const;
    protocol::LobbyView lobby_view() const;

    Limits limits_;
    std::string announcement_;
    Dice dice_;
    Visitors visitors_{limits_, dice_};
    Chat chat_{limits_};
    Matches matches_{limits_, dice_};
    Rooms rooms_{limits_, dice_, matches_};
    Time next_sweep_ = Time::min();
};

} // namespace tessarim::server
