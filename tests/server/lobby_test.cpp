/*
 * Plays visitors against the service with a clock set by hand: requests go in through get(), sit()
 * and poll(), the peer and network members say who is asking, and time moves as a test adds to now
 * or calls wait(). The tests follow visitors from entering through chat and waiting to a match,
 * then press on the limits for an address, a network and the whole house, where a crowd must not
 * push out newcomers or running matches. The Throttle tests charge a table of debts directly,
 * without the lobby.
 */
#include "server/service_fixture.h"
#include "server/throttle.h"

namespace tessarim::server {
namespace {

using protocol::Counts;
using Lobby = ServiceTest;

TEST_F(Lobby, CountsThoseHeardFromLatelyAndForgetsTheRest) {
    const std::string idle = enter();
    const auto searcher = sit(target::quick(weak_deck));
    EXPECT_EQ(counts(), (Counts{2, 1}));

    // Only the searcher is named to wait(), and so it stays known over the six minutes while the
    // idle visitor's token is forgotten. The 61 s below name nobody, and the searcher goes too.
    wait(6min, {searcher});
    EXPECT_EQ(counts(), (Counts{1, 1}));
    EXPECT_EQ(get(target::lobby(), idle).status, Status::unknown_token);

    wait(61s);
    EXPECT_EQ(counts(), (Counts{0, 0}));
    EXPECT_EQ(get(target::poll(false), searcher).status, Status::unknown_token);
}

TEST_F(Lobby, ChatIsCleanedShownOnceAndBounded) {
    const auto speaker = protocol::parse_welcome(get(target::enter()).body).value();
    const auto say = [&](const std::string& text) {
        return get(target::chat(text), bearer(speaker.token)).status;
    };
    const auto lobby = [&] {
        return protocol::parse_lobby_view(get(target::lobby(), enter()).body).value();
    };

    // %E9 alone is not valid UTF-8 and is read as é; the line break and the space become one
    // space, %D0%96 is Ж, and %23 comes out as the full-width sign. Nine equal lines in a row show
    // as one.
    for (int i = 0; i < 9; ++i) EXPECT_EQ(say("caf%E9%0A%20%D0%96%23"), Status::ok);
    // Nothing is left of this text once it is cleaned, and an empty line is refused.
    EXPECT_EQ(say("%0A%20"), Status::bad_request);
    EXPECT_EQ(lobby().announcement, "Welcome＃!");
    EXPECT_THAT(lobby().chat, testing::ElementsAre(protocol::ChatLine{speaker.name, "café Ж＃"}));

    for (const char* text : {"a", "b", "c"}) EXPECT_EQ(say(text), Status::ok);
    EXPECT_EQ(say("d"), Status::slow_down);

    // The replies go unchecked, since "0" comes in the same instant as the refused "d". The 3 s
    // between lines let the later ones through, and the newest stands at the back.
    for (int i = 0; i < 20; ++i, now += 3s) say(std::to_string(i));
    EXPECT_EQ(lobby().chat.back().text, "19");
}

TEST_F(Lobby, OnlyAcceptedRequestsKeepAVisitorOnline) {
    const std::string visitor = enter();
    // Refused requests are no sign of life: after 11 s of them the visitor is out of the count.
    // The token outlives that, so one accepted request brings the visitor back.
    for (int second = 0; second <= 10; ++second, now += 1s) {
        EXPECT_EQ(get(target::chat("%0A"), visitor).status, Status::bad_request);
        EXPECT_EQ(get(target::join("1", weak_deck), visitor).status, Status::not_found);
    }
    EXPECT_EQ(counts().online, 0);
    EXPECT_EQ(get(target::lobby(), visitor).status, Status::ok);
    EXPECT_EQ(counts().online, 1);
}

TEST_F(Lobby, ARepeatedRequestGetsTheSameSeatAndARoomHoldsTwo) {
    const std::string hosting = enter(), joining = enter();
    const auto host = sit(target::host(weak_deck), hosting);
    const std::string join = target::join(" " + host.room_name, strong_deck);
    // A host cannot be its own guest. It gets the answer for a missing room, and its wait goes on.
    EXPECT_EQ(get(join, hosting).status, Status::not_found);
    EXPECT_EQ(poll(host).phase, Phase::waiting);

    const auto client = sit(join, joining);
    // A repeated wish returns the seat already held instead of taking a second one, so a client
    // may send it again when a reply is lost.
    EXPECT_EQ(sit(join, joining), client);
    EXPECT_EQ(sit(target::host(weak_deck), hosting), host);
    EXPECT_EQ(get(join, enter()).status, Status::not_found);
    EXPECT_EQ(client.hc, Role::client);
    EXPECT_EQ(poll(host).match, poll(client).match);
    EXPECT_EQ(poll(host).match.value().decks, (PerRole<Deck>{weak_deck, strong_deck}));

    // A stray copy of the request must not cost a match that has begun.
    get(target::poll(true), host);
    EXPECT_NE(sit(target::host(weak_deck), hosting).token, host.token);
    EXPECT_EQ(poll(host).phase, Phase::playing);
}

TEST_F(Lobby, AWaitEndsByLeavingByAnotherWishOrByTime) {
    const std::string visitor = enter();
    const auto first = sit(target::host(weak_deck), visitor);
    const auto second = sit(target::quick(weak_deck), visitor);
    EXPECT_EQ(poll(first).phase, Phase::cancelled);
    // The first room was given up for the second wish, and the second belongs to a quick search,
    // so neither can be joined by its name.
    for (const auto& seat : {first, second}) {
        EXPECT_EQ(get(target::join(seat.room_name, weak_deck), enter()).status, Status::not_found);
    }

    // Leaving a second time finds the same cancelled seat, not an error.
    for (int i = 0; i < 2; ++i) {
        EXPECT_EQ(view_after(target::leave(), second).phase, Phase::cancelled);
    }
    EXPECT_EQ(counts().searching, 0);

    const auto third = sit(target::quick(weak_deck), visitor);
    EXPECT_EQ(poll(third).phase, Phase::waiting);
    // The seat is named to wait() and does not fall silent, so what ends it is the length of the
    // wait.
    wait(30min + 2s, {third});
    EXPECT_EQ(poll(third).phase, Phase::cancelled);
}

TEST_F(Lobby, QuickPairsTheNearestPower) {
    const auto weak = sit(target::quick(weak_deck));
    const auto strong = sit(target::quick(strong_deck));
    // The accepted distance grows with the wait. After 25 s these two are still too far apart for
    // each other, yet a deck between them is within reach of both.
    wait(25s, {weak, strong});
    ASSERT_EQ(counts().searching, 2);

    // Near enough to both by now, and a little nearer to the later one.
    EXPECT_EQ(sit(target::quick(deck_from(71))).room_name, strong.room_name);
}

TEST_F(Lobby, QuickWidensToAnybodyWhoIsPresent) {
    const auto weak = sit(target::quick(weak_deck));
    const auto strong = sit(target::quick(strong_deck));
    // strong is silent for 55 s, so weak goes on waiting rather than being paired with somebody
    // absent. The next poll of strong makes it present again and moves it into weak's room as the
    // client.
    wait(55s, {weak});
    EXPECT_EQ(poll(weak).phase, Phase::waiting);

    const RoomView moved = poll(strong);
    EXPECT_EQ(moved.phase, Phase::playing);
    EXPECT_EQ(moved.room_name, weak.room_name);
    EXPECT_EQ(moved.hc, Role::client);
}

TEST_F(Lobby, WrongGuessesAreBoundedForEachAddress) {
    const std::string join = target::join(sit(target::host(weak_deck)).room_name, weak_deck);
    // Each guess comes from a new visitor, so it is the address that runs up the count. After that
    // even the right name is turned away there, but not from another address.
    for (int i = 0; i < Limits().wrong_guesses_per_address.burst; ++i) {
        EXPECT_EQ(get(target::join("1", weak_deck), enter()).status, Status::not_found);
    }
    EXPECT_EQ(get(join, enter()).status, Status::slow_down);
    peer = "192.0.2.2";
    EXPECT_EQ(get(join, enter()).status, Status::ok);
}

struct SmallLobby : ServiceTest {
    SmallLobby() : ServiceTest({.visitors = 3, .visitors_per_address = 2, .seats = 1}) {}
};

TEST_F(SmallLobby, TurnsAwayWhatDoesNotFitUntilThereIsRoom) {
    for (int round = 0; round < 2; ++round, now += 1h) {
        peer = "192.0.2.1";
        sit(target::host(weak_deck));
        EXPECT_EQ(get(target::host(weak_deck), enter()).status, Status::server_full);
        EXPECT_EQ(get(target::enter()).status, Status::slow_down);
        peer = "192.0.2.2";
        enter();
        EXPECT_EQ(get(target::enter()).status, Status::server_full);
    }
}

/// Room for three seats.
struct FullLobby : ServiceTest {
    FullLobby() : ServiceTest({.seats = 3}) {}
};

TEST_F(FullLobby, AGuestJoinsAtTheCostOfTheHostsNetworkButNeverOfTheHost) {
    const auto host = sit(target::host(weak_deck));
    const auto neighbour = sit(target::host(weak_deck));
    peer = "192.0.2.2";
    sit(target::host(weak_deck));

    peer = "198.51.100.1";
    // The host's address holds two of the three seats and has to give one up. The host's own is
    // the older, but it belongs to the room being joined, so the neighbour's goes.
    const auto guest = sit(target::join(host.room_name, strong_deck));
    EXPECT_EQ(poll(host).phase, Phase::playing);
    EXPECT_EQ(poll(guest).room_name, host.room_name);
    EXPECT_EQ(get(target::poll(false), neighbour).status, Status::unknown_token);
}

/// The same as a crowd of 20,000 from 700 addresses, at a hundredth of the scale.
struct CrowdedLobby : ServiceTest {
    CrowdedLobby() : ServiceTest({.visitors = 200, .seats = 200}) {}
};

TEST_F(CrowdedLobby, ANewcomerStillEntersHostsAndIsJoined) {
    std::vector<protocol::Seat> strangers;
    const auto crowd = [&](const std::string& wish) {
        // 250 wishes from seven addresses, about 36 each, are more than the 200 places. Those
        // refused are skipped, and the assertion on strangers makes sure that the house is nearly
        // full all the same.
        for (int i = 0; i < 250; ++i) {
            peer = "203.0.113." + std::to_string(i % 7);
            const auto welcome = protocol::parse_welcome(get(target::enter()).body);
            if (!welcome) continue;
            const auto seat = protocol::parse_seat(get(wish, bearer(welcome->token)).body);
            if (seat) strangers.push_back(*seat);
        }
    };
    crowd(target::host(weak_deck));
    ASSERT_GE(strangers.size(), 190U);
    wait(3s, strangers);

    const auto [host, guest] = newcomers_pair_up();
    EXPECT_EQ(poll(host).phase, Phase::playing);
    EXPECT_EQ(poll(guest).phase, Phase::playing);

    // Room is made at the crowd's cost, never at theirs.
    crowd(target::quick(strong_deck));
    EXPECT_EQ(poll(host).phase, Phase::playing);
    EXPECT_EQ(poll(guest).room_name, host.room_name);
    peer = "198.51.100.3";
    EXPECT_EQ(get(target::lobby(), enter()).status, Status::ok);
}

TEST_F(CrowdedLobby, AHouseFullOfSinglesMakesRoomOnlyOnceSomeFallSilent) {
    std::vector<protocol::Seat> strangers;
    // One place for each address: nobody holds more than the newcomer would, so there is no one to
    // take from while all of them keep polling.
    for (int i = 0; i < 200; ++i) {
        peer = "203.0.113." + std::to_string(i);
        strangers.push_back(sit(target::host(weak_deck)));
    }
    wait(3s, strangers);
    peer = "198.51.100.1";
    EXPECT_EQ(get(target::enter()).status, Status::server_full);

    // Nobody is named here, so the whole crowd is silent for 11 s and its places may go to
    // newcomers.
    wait(11s);
    const auto [host, guest] = newcomers_pair_up();
    EXPECT_EQ(poll(host).phase, Phase::playing);
    EXPECT_EQ(poll(guest).phase, Phase::playing);
}

TEST_F(Lobby, TwoFriendsKeepTheirMatchWhileACrowdOfOneSlash32FillsTheSeats) {
    const auto host = sit(target::host(weak_deck));
    const auto guest = sit(target::join(host.room_name, strong_deck));
    for (const auto& seat : {host, guest}) get(target::poll(true), seat);

    // With the friends' two seats this asks for 2 + (seats - 1), one more than there are. The last
    // request still succeeds, so a seat of the crowd has to give way and not the match.
    for (std::size_t i = 0; i + 1 < Limits().seats; ++i) {
        from_network_of_one_slash32(i);
        ASSERT_EQ(get(target::host(weak_deck), enter()).status, Status::ok) << i;
    }
    for (const auto& seat : {host, guest}) {
        ASSERT_EQ(get(target::poll(false), seat).status, Status::ok);
        EXPECT_EQ(poll(seat).phase, Phase::playing);
    }

    // Nor do friends of a /48 of their own lose it beside a crowd of another /48 of their /32 that
    // has as many seats under way as a /48 may keep, 1,000, or as a /32 may, 4,000, while strangers
    // fill the other seats with matches of their own: of one /48, only 1,000 are kept, and so the
    // friends' are too. A newcomer is then refused, or takes one of the crowd's 3,000 others.
    const Limits limits;
    const std::pair<std::size_t, Status> cases[] = {{1'000, Status::server_full},
                                                    {4'000, Status::ok}};
    for (const auto& [crowd, newcomer] : cases) {
        SCOPED_TRACE(crowd);
        // An hour on, the seats of the case before are gone.
        now += 1h;
        // So many matches, ready to be played, between two visitors of the present peer.
        const auto play_matches = [&](std::size_t matches) {
            // One pair of visitors plays all the matches of an address. This works because
            // poll(true) starts each match; before that, a repeated wish to host would return the
            // seat already held.
            const std::string hosting = enter(), joining = enter();
            for (; matches > 0; --matches) {
                const auto hosted = sit(target::host(weak_deck), hosting);
                const auto joined = sit(target::join(hosted.room_name, strong_deck), joining);
                for (const auto& seat : {hosted, joined}) get(target::poll(true), seat);
            }
        };
        // Each address takes as many seats as it may at once. The first 256 /56s of the /32 lie in
        // one /48.
        const auto per_address = static_cast<std::size_t>(limits.seats_per_address.burst / 2);
        // A crowd of 1,000 seats is 500 matches, dealt out by per_address until std::min leaves
        // the last address the remainder.
        for (std::size_t matches = 0, i = 0; matches < crowd / 2; matches += per_address, ++i) {
            from_network_of_one_slash32(i);
            play_matches(std::min(per_address, crowd / 2 - matches));
        }
        peer = "2001:db8:2::";
        network = "2001:db8:2::/56";
        const auto friend_hosts = sit(target::host(weak_deck));
        const auto friend_joins = sit(target::join(friend_hosts.room_name, strong_deck));
        for (const auto& seat : {friend_hosts, friend_joins}) get(target::poll(true), seat);

        // The strangers and the newcomer come from IPv4 addresses, so the friends' IPv6 network
        // must not stay set for them.
        network.clear();
        // The friends' two seats are left out, and each match fills two. The three blocks below
        // give 768 addresses, so i has to stay under that.
        const std::size_t strangers = (limits.seats - crowd - 2) / 2;
        for (std::size_t matches = 0, i = 0; matches < strangers; matches += per_address, ++i) {
            const char* const blocks[] = {"198.51.100.", "203.0.113.", "192.0.2."};
            peer = blocks[i / 256] + std::to_string(i % 256);
            play_matches(std::min(per_address, strangers - matches));
        }
        peer = "192.0.2.255";
        EXPECT_EQ(get(target::host(weak_deck), enter()).status, newcomer);
        for (const auto& seat : {friend_hosts, friend_joins}) {
            ASSERT_EQ(get(target::poll(false), seat).status, Status::ok);
            EXPECT_EQ(poll(seat).phase, Phase::playing);
        }
    }
}

TEST_F(Lobby, ANewcomerEntersHostsAndIsJoinedWhileACrowdOfOneSlash32KeepsRefreshing) {
    std::vector<std::string> crowd;
    for (std::size_t i = 0; i < Limits().visitors; ++i) {
        from_network_of_one_slash32(i);
        crowd.push_back(enter());
    }
    for (int round = 0; round < 2; ++round) {
        // 9.5 s is less than the 11 s of silence that freed places above, so the crowd still
        // counts as present and the newcomers' room has to come from its size.
        now += 9500ms;
        for (const std::string& visitor : crowd) get(target::lobby(), visitor);
    }

    const auto [host, guest] = newcomers_pair_up();
    EXPECT_EQ(poll(host).phase, Phase::playing);
    EXPECT_EQ(poll(guest).phase, Phase::playing);
}

/// The address and the network of the `address`th /64 of a crowd's `network`th /56.
using Member = std::pair<std::string, std::string>;

// Network 3 and address 2 give 3 << 8 | 2 = 0x302, so 2001:db8:1:302:: in 2001:db8:1:300::/56.
// Both numbers have to stay below 256, or the address runs into the next network and the network
// out of its 16-bit group.
Member in_one_slash48(std::size_t network, std::size_t address) {
    std::ostringstream in;
    in << std::hex << "2001:db8:1:" << (network << 8 | address) << "::";
    std::ostringstream whole;
    whole << std::hex << "2001:db8:1:" << (network << 8) << "::/56";
    return {in.str(), whole.str()};
}

/// Each /56 in a /48 of its own.
Member in_one_slash32(std::size_t network, std::size_t address) {
    // Network 3 and address 2 give 2001:db8:4:2:: in 2001:db8:4::/56. An address of 256 or more
    // would leave that /56.
    std::ostringstream in;
    in << std::hex << "2001:db8:" << network + 1 << ':' << address << "::";
    std::ostringstream whole;
    whole << std::hex << "2001:db8:" << network + 1 << "::/56";
    return {in.str(), whole.str()};
}

struct CrowdShape {
    // Becomes part of the test's name, where GoogleTest accepts only letters, digits and
    // underscores.
    const char* name;
    Member (*member)(std::size_t network, std::size_t address);
};

// GoogleTest finds this through the type of its argument; without it a failure would show the
// bytes of the struct.
void PrintTo(const CrowdShape& shape, std::ostream* out) {
    *out << shape.name;
}

/// A crowd that hosts and joins its own rooms as fast as the server lets it, from 667 /64s in 167
/// /56s, and keeps every seat that it gets by polling. Two newcomers from elsewhere must still
/// find a match within 3 s, time after time.
class ACrowdThatPairsWithItself : public ServiceTest,
                                  public testing::WithParamInterface<CrowdShape> {
protected:
    // One /64 with two visitors, since a host cannot join its own room.
    struct Stranger {
        std::string address, network, host, guest;
    };

    ACrowdThatPairsWithItself() {
        // Four /64s share a /56: 0 to 3 lie in network 0, and 664 to 666, the last three, in
        // network 166.
        for (std::size_t i = 0; i < 667; ++i) {
            std::tie(peer, network) = GetParam().member(i / 4, i % 4);
            crowd.push_back({peer, network, enter(), enter()});
        }
    }

    void pair_as_fast_as_allowed() {
        for (const Stranger& stranger : crowd) {
            peer = stranger.address;
            network = stranger.network;
            // Runs until the server refuses this stranger; no time passes meanwhile, so its
            // allowance is not renewed. A room left in waiting is offered to the next stranger's
            // guest, so hosts and guests may come from different addresses.
            for (;;) {
                if (!waiting) {
                    const Reply reply = get(target::host(weak_deck), stranger.host);
                    if (reply.status != Status::ok) break;
                    waiting = protocol::parse_seat(reply.body).value();
                    continue;
                }
                const Reply reply =
                    get(target::join(waiting->room_name, weak_deck), stranger.guest);
                // The room is gone, so the next stranger has to host a new one. After other
                // refusals it is kept for the next guest.
                if (reply.status == Status::not_found) waiting.reset();
                if (reply.status != Status::ok) break;
                for (const auto& seat : {*waiting, protocol::parse_seat(reply.body).value()}) {
                    get(target::poll(true), seat);
                    seats.push_back(seat);
                }
                waiting.reset();
            }
        }
    }

    /// A second in which the honest seats poll first, and then the crowd all of its own.
    void second_passes() {
        now += 1s;
        for (const protocol::Seat& seat : honest) get(target::poll(false), seat);
        // A seat whose poll fails has been taken away. It leaves the list before the crowd tries
        // to win seats back below.
        std::erase_if(seats, [&](const protocol::Seat& seat) {
            return get(target::poll(false), seat).status != Status::ok;
        });
        // The waiting room is not in seats until somebody has joined it, so it needs a poll of its
        // own.
        if (waiting && get(target::poll(false), *waiting).status != Status::ok) waiting.reset();
        pair_as_fast_as_allowed();
    }

    /// Whether two newcomers from elsewhere host and are joined within 3 s, while the crowd goes
    /// on.
    bool newcomers_pair_up_in_time() {
        peer = "198.51.100.10";
        network.clear();
        const std::string hosting = enter(), joining = enter();
        std::optional<protocol::Seat> host, guest;
        // second_passes() is the step of the loop, so each continue gives the crowd its turn, and
        // the tries fall at 0, 1, 2 and 3 s. It leaves peer and network set to a stranger, which
        // is why they are set anew on each pass. A host once seated is kept, and later passes
        // repeat only the join.
        for (const Time start = now; now - start <= 3s; second_passes()) {
            peer = "198.51.100.10";
            network.clear();
            if (!host) {
                const Reply reply = get(target::host(weak_deck), hosting);
                if (reply.status != Status::ok) continue;
                host = protocol::parse_seat(reply.body).value();
                // From now on second_passes() polls this seat; otherwise it would fall silent
                // while waiting for its guest.
                honest.push_back(*host);
            }
            peer = "198.51.100.11";
            const Reply reply = get(target::join(host->room_name, strong_deck), joining);
            if (reply.status != Status::ok) continue;
            guest = protocol::parse_seat(reply.body).value();
            honest.push_back(*guest);
            for (const auto& seat : {*host, *guest}) get(target::poll(true), seat);
            return poll(*host).phase == Phase::playing;
        }
        return false;
    }

    std::vector<Stranger> crowd;
    std::vector<protocol::Seat> seats;
    // The crowd's room that still lacks a guest, if there is one.
    std::optional<protocol::Seat> waiting;
    /// Those of the newcomers, and any other that polls as a player would.
    std::vector<protocol::Seat> honest;
};

TEST_P(ACrowdThatPairsWithItself, NeverKeepsANewcomerFromAMatch) {
    const auto [playing_host, playing_guest] = newcomers_pair_up();
    for (const auto& seat : {playing_host, playing_guest}) get(target::poll(true), seat);
    // A household of the crowd's own /48 or /32, whose host waits for a friend.
    std::tie(peer, network) = GetParam().member(0xff, 0);
    const auto neighbour = sit(target::host(weak_deck));
    honest = {neighbour, playing_host, playing_guest};

    pair_as_fast_as_allowed();
    // The rounds below would prove little if the crowd did not hold nearly all the seats.
    ASSERT_GE(seats.size(), Limits().seats * 9 / 10);
    for (int round = 0; round < 3; ++round) {
        EXPECT_TRUE(newcomers_pair_up_in_time()) << round;
        second_passes();
    }
    EXPECT_EQ(poll(playing_host).phase, Phase::playing);
    EXPECT_EQ(poll(playing_guest).phase, Phase::playing);
    ASSERT_EQ(get(target::poll(false), neighbour).status, Status::ok);
    EXPECT_EQ(poll(neighbour).phase, Phase::waiting);
}

const CrowdShape crowd_shapes[] = {{"FromOneSlash48", &in_one_slash48},
                                   {"FromTheSlash48sOfOneSlash32", &in_one_slash32}};
INSTANTIATE_TEST_SUITE_P(Lobby, ACrowdThatPairsWithItself, testing::ValuesIn(crowd_shapes),
                         [](const auto& shape) { return std::string(shape.param.name); });

TEST_F(Lobby, AnIPv6NetworkCountsAsOneHolder) {
    const Limits limits;
    const auto from = [&](const std::string& network_prefix, std::size_t subnet) {
        // The prefix "2001:db8:1:" gives the network 2001:db8:1::/56 and, with subnet 7, the peer
        // 2001:db8:1:7::.
        network = network_prefix + ":/56";
        peer = network_prefix + std::to_string(subnet % 256) + "::";
        return get(target::enter());
    };
    std::vector<std::string> visitors;
    for (std::size_t i = 0; i < limits.visitors_per_network; ++i) {
        const Reply reply = from("2001:db8:1:", i);
        ASSERT_EQ(reply.status, Status::ok);
        visitors.push_back(bearer(protocol::parse_welcome(reply.body).value().token));
    }
    // The visitors came from changing addresses, so it is the bound of the network that stops one
    // more, while the network beside it is unaffected.
    EXPECT_EQ(from("2001:db8:1:", 255).status, Status::slow_down);
    EXPECT_EQ(from("2001:db8:2:", 255).status, Status::ok);

    network = "2001:db8:1::/56";
    // Each visitor hosts once and no time passes, so as many succeed as the network's burst
    // allows, though the visitors differ.
    for (std::size_t i = 0; i < visitors.size(); ++i) {
        peer = "2001:db8:1:" + std::to_string(i) + "::";
        const Status expected = i < static_cast<std::size_t>(limits.seats_per_network.burst)
                                    ? Status::ok
                                    : Status::slow_down;
        ASSERT_EQ(get(target::host(weak_deck), visitors[i]).status, expected) << i;
    }
}
TEST(Throttle, AFullTableTurnsNobodyAwayAndKeepsTheWorstDebts) {
    Throttle<int> throttle({2, 1s});
    const Time now{};
    // Each key owes one charge, and key 0 then owes two, its whole burst. A key not in the table
    // is allowed even so, and charging it must push out one that owes less than key 0.
    for (int key = 0; key < 20'000; ++key) throttle.charge(key, now);
    throttle.charge(0, now);
    EXPECT_FALSE(throttle.allows(0, now));
    EXPECT_TRUE(throttle.allows(-1, now));
    throttle.charge(-1, now);
    EXPECT_FALSE(throttle.allows(0, now));
}

TEST(Throttle, AFullTableForgetsTheLeastDebtsAndLooksAtNoOther) {
    constexpr int full = 20'000;
    Throttle<int> throttle({1, 1h});
    Time now{};
    // Charged 1 ms apart, the debts run out in the order of the keys. The second charge of key 1
    // moves it from near the front to the very end.
    for (int key = 0; key < full; ++key) throttle.charge(key, now + key * 1ms);
    now += full * 1ms;
    // Charged again, it owes the most.
    throttle.charge(1, now);
    const std::size_t before = throttle.looked_at();
    for (int key = full; key < full + 100; ++key) throttle.charge(key, now);
    EXPECT_LE(throttle.looked_at() - before, 100U);

    // The 100 new keys push out the 100 that owe least: key 0 and keys 2 to 100. Key 1 stays for
    // its second charge, and 101 is the first of the others left.
    const std::pair<int, bool> allowed[] = {{0, true},     {1, false},        {2, true},
                                            {100, true},   {101, false},      {full - 1, false},
                                            {full, false}, {full + 99, false}};
    for (const auto& [key, expected] : allowed)
        EXPECT_EQ(throttle.allows(key, now), expected) << key;

    // Sweeping too looks at no more than it forgets, and one more.
    const std::size_t swept = throttle.looked_at();
    // Key k is clear at 1 h + k ms, so a sweep at 1 h + 10 s forgets keys 101 to 10,000, which are
    // 9,900, and stops at 10,001: 9,901 looked at.
    throttle.sweep(Time{} + 1h + 10s);
    EXPECT_LE(throttle.looked_at() - swept, 9'901U);
    // Asked as of the earlier now, when its debt would still stand, so key 10,000 is allowed
    // because it was forgotten.
    EXPECT_TRUE(throttle.allows(10'000, now));
    EXPECT_FALSE(throttle.allows(10'001, now));
}

TEST_F(Lobby, RefusesMalformedTargets) {
    const std::string visitor = enter();
    const std::string queries[] = {"",
                                   "act=dance",
                                   "act=status&act=enter",
                                   "act=status&a&b&c&d&e&f&g&h",
                                   "act=chat&text=%",
                                   "act=chat&text=%4",
                                   "act=chat&text=%4G",
                                   "act=chat&text=%-1",
                                   "act=chat&text=" + std::string(3000, 'a'),
                                   "act=host",
                                   "act=host&deck=1,2,3,4",
                                   "act=host&deck=1,2,3,4,",
                                   "act=host&deck=1,2,3,4,5,6",
                                   "act=host&deck=1,2,3,4,140",
                                   "act=host&deck=1,2,3,4,-1",
                                   "act=host&deck=1,2,3,4,4294967297",
                                   "act=set_step&room_name=1&hc=3&step=0&field=1",
                                   "act=set_step&room_name=1&hc=1&step=0&field=0",
                                   "act=outcome&receipt=abc"};
    // The visitor's token is good, so the refusal is due to the target. Some would pass a careless
    // parser: 4294967297 is 2^32 + 1 and turns into 1 when cut to 32 bits, and %-1 reads as a
    // signed number.
    for (const std::string& query : queries) {
        EXPECT_EQ(get("/zv.php?" + query, visitor).status, Status::bad_request) << query;
    }
    EXPECT_EQ(get("/other?act=status").status, Status::bad_request);
}

} // namespace
} // namespace tessarim::server
