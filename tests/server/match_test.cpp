/*
 * Plays online matches against a service in memory and checks when a match ends, who wins which
 * card and how long the outcome is kept. The fixture seats a host and a client and keeps its own
 * copy of the match, to which play() adds a move once the server has accepted it. The clock stands
 * still until a test moves it, so limits can be checked to the second. Phases, results and
 * outcomes are then read back through the seats' polls or the match's receipt.
 */
#include "rules/catalogue.h"
#include "server/service_fixture.h"

namespace tessarim::server {
namespace {

using protocol::Outcome;
using protocol::Result;

// It has no result, so an outcome equal to it names neither a winner nor a card.
const Outcome cancelled{Phase::cancelled, std::nullopt};

/// The host has the weak deck and the client the strong one.
class OnlineMatch : public ServiceTest {
protected:
    explicit OnlineMatch(Limits limits = {.kept_outcomes = 2}) : ServiceTest(limits) { pair_up(); }

    // Overwrites `seats` and `match` without ending the earlier match, so a test that still needs
    // the old seats or receipt must copy them first. The host sits first because the client joins
    // by the room name in the host's seat.
    void pair_up(const Deck& client_deck = strong_deck) {
        seats.host = sit(target::host(weak_deck));
        seats.client = sit(target::join(seats.host.room_name, client_deck));
        match = poll(seats.host).match.value();
    }

    // Needed before a test of leaving or silence: if one seat has never been ready, the match is
    // cancelled instead of forfeited.
    void get_ready() {
        for (const auto& seat : {seats.host, seats.client}) get(target::poll(true), seat);
    }

    /// The first card in the hand of the seat to move, on the first free field.
    Move next_move() const {
        // Turn 0 gives slot 1 on field 1, turn 1 the other seat's slot 1 on field 2, and turn 8
        // slot 5 on field 9.
        const auto turn = static_cast<int>(match.moves.size());
        return {index_of(*match.decks[match.to_move()][DeckSlot(turn / 2 + 1)]), Field(turn + 1)};
    }

    Status send(Role role, Move move) {
        return get(target::set_step(seats[role].room_name, role, move), seats[role]).status;
    }

    void play(int moves) {
        for (; moves > 0; --moves) {
            // next_move() depends on the number of moves so far, so both calls give the same move
            // only while the push comes last. A failed ASSERT leaves play(), but not the test that
            // called it.
            ASSERT_EQ(send(match.to_move(), next_move()), Status::ok);
            match.moves.push_back(next_move());
        }
    }

    std::optional<Outcome> outcome() {
        // The receipt is enough without a token, so this works after the seats are gone. A body
        // that does not parse gives nullopt.
        return protocol::parse_outcome(get(target::outcome(match.receipt)).body);
    }

    Outcome forfeit_of(Role loser) const {
        return {Phase::over, Result{other(loser), true, match.stakes[loser]}};
    }

    PerRole<protocol::Seat> seats;
    protocol::Match match;
};

TEST_F(OnlineMatch, TakesOnlyLegalMovesFromTheRightSeatAndEachOnce) {
    play(2);
    const Role mover = match.to_move();
    const Move move = next_move();
    const std::string report = target::set_step(seats.host.room_name, mover, move);

    EXPECT_EQ(get(report).status, Status::unknown_token);
    // A token fresh from enter() holds no seat, and is refused just like no token.
    EXPECT_EQ(get(report, enter()).status, Status::unknown_token);
    EXPECT_EQ(get(report, seats[other(mover)]).status, Status::wrong_seat);
    EXPECT_EQ(get(target::set_step("1", mover, move), seats[mover]).status, Status::wrong_seat);

    const CardIndex other_card = index_of(*match.decks[other(mover)][DeckSlot(5)]);
    // Refused in this order: a move out of turn, the other seat's card, a card already played, a
    // taken field, and the other seat's past move.
    EXPECT_EQ(send(other(mover), {other_card, move.field}), Status::not_allowed);
    EXPECT_EQ(send(mover, {other_card, move.field}), Status::not_allowed);
    EXPECT_EQ(send(mover, {match.moves[0].card, move.field}), Status::not_allowed);
    EXPECT_EQ(send(mover, {move.card, Field(1)}), Status::not_allowed);
    EXPECT_EQ(send(mover, match.moves[1]), Status::not_allowed);

    wait(10s);
    // Repeating an accepted move is answered with ok, so a client can send it again after losing
    // the reply. It must neither add a move nor restart the move clock, hence the equal match and
    // the 10 seconds gone.
    EXPECT_EQ(send(mover, match.moves[0]), Status::ok);
    EXPECT_EQ(poll(seats.client).match, match);
    EXPECT_EQ(poll(seats.client).time_left, protocol::move_limit - 10s);
}

TEST_F(OnlineMatch, TheWinnerPicksOneCapturedCard) {
    const auto pick = [&](Role role, CardIndex card) {
        return get(target::pick(card), seats[role]).status;
    };
    EXPECT_EQ(pick(Role::client, CardIndex(0)), Status::not_allowed);
    play(9);
    EXPECT_EQ(send(match.mover(8), match.moves[8]), Status::ok);
    get(target::leave(), seats.host);
    EXPECT_EQ(poll(seats.client).phase, Phase::picking);

    const auto captured = captured_by(match, Role::client);
    EXPECT_EQ(pick(Role::host, captured.at(0)), Status::not_allowed);
    EXPECT_EQ(pick(Role::client, CardIndex(110)), Status::not_allowed);
    // The first accepted pick is final: the same card may be sent again, but another captured card
    // is refused.
    EXPECT_EQ(pick(Role::client, captured.at(1)), Status::ok);
    EXPECT_EQ(pick(Role::client, captured.at(1)), Status::ok);
    EXPECT_EQ(pick(Role::client, captured.at(0)), Status::not_allowed);
    EXPECT_EQ(poll(seats.host).result, (Result{Role::client, false, captured.at(1)}));
}

TEST_F(OnlineMatch, TheServerPicksTheStrongestForAWinnerWhoDoesNot) {
    for (const bool leaves : {false, true}) {
        pair_up();
        play(9);
        // At exactly pick_limit the winner may still choose. One second more, or leaving, makes
        // the server choose.
        wait(protocol::pick_limit, {seats.host, seats.client});
        EXPECT_EQ(poll(seats.host).phase, Phase::picking);
        if (leaves) {
            get(target::leave(), seats.client);
        } else {
            wait(1s);
        }
        const CardIndex picked = poll(seats.host).result.value().card.value();
        for (const CardIndex card : captured_by(match, Role::client)) {
            // Not strictly greater, because the picked card is also compared with itself.
            EXPECT_GE(catalogue.sides(picked).sum(), catalogue.sides(card).sum());
        }
    }
}

TEST_F(OnlineMatch, ADrawEndsWithoutAPick) {
    // next_move() uses the same slots and fields each time, so a draw depends on what differs
    // between pairings. The loop stops at the first match in which nobody leads.
    for (int tries = 0; tries < 50; ++tries, now += 1min) {
        pair_up(weak_deck);
        play(9);
        if (!leader(match)) break;
    }
    EXPECT_EQ(poll(seats.host).phase, Phase::over);
    EXPECT_EQ(poll(seats.host).result, Result());
}

TEST_F(OnlineMatch, AnAbsenceIsShownAndSurvivedForAMinute) {
    get_ready();
    // A silence of exactly absence_limit is still survived, and the client's next poll clears
    // `other_away`.
    wait(protocol::absence_limit, {seats.host});
    EXPECT_TRUE(poll(seats.host).other_away);
    EXPECT_EQ(poll(seats.client).phase, Phase::playing);
    EXPECT_FALSE(poll(seats.host).other_away);

    play(1);
    // Starts the client's silence afresh, whichever seat has just moved.
    poll(seats.client);
    wait(protocol::absence_limit + 1s, {seats.host});
    EXPECT_EQ(poll(seats.client).result, forfeit_of(Role::client).result);
}

TEST_F(OnlineMatch, OnlyAcceptedRequestsCountAsSignsOfLife) {
    get_ready();
    const Role waiting = other(match.to_move());
    const Move move = next_move();
    const Time last_heard = now;
    // The clock moves before the checks, so second = 0 checks at 1 s and the last pass at
    // absence_limit + 1s, the first moment at which silence forfeits.
    for (int second = 0; second <= protocol::absence_limit / 1s; ++second) {
        now += 1s;
        EXPECT_EQ(poll(seats[match.to_move()]).other_away, now - last_heard > protocol::away_after)
            << second;
        // These four requests carry a valid seat token but are refused. If one counted as a sign
        // of life, `other_away` would turn false again and the forfeit would not come.
        EXPECT_EQ(send(waiting, move), Status::not_allowed);
        EXPECT_EQ(get(target::set_step("1", waiting, move), seats[waiting]).status,
                  Status::wrong_seat);
        EXPECT_EQ(get(target::pick(move.card), seats[waiting]).status, Status::not_allowed);
        EXPECT_EQ(get(target::poll(false) + "&ready=2", seats[waiting]).status,
                  Status::bad_request);
    }
    EXPECT_EQ(outcome(), forfeit_of(waiting));
}

TEST_F(OnlineMatch, StallingOrLeavingForfeitsTheStake) {
    play(2);
    // Both seats keep polling, so absence cannot end the match and the move clock alone decides.
    wait(protocol::move_limit, {seats.host, seats.client});
    EXPECT_EQ(outcome().value().phase, Phase::playing);
    wait(1s);
    EXPECT_EQ(send(match.to_move(), next_move()), Status::not_allowed);
    EXPECT_EQ(outcome(), forfeit_of(match.to_move()));

    pair_up();
    get_ready();
    get(target::leave(), seats.host);
    get(target::leave(), seats.client);
    // The host left first and has already forfeited, so the client's leaving changes nothing.
    EXPECT_EQ(outcome(), forfeit_of(Role::host));
}

TEST_F(OnlineMatch, NoCardChangesHandsUnlessBothWereReady) {
    for (const Role leaver : {Role::host, Role::client}) {
        pair_up();
        get(target::poll(true), seats.host);
        get(target::leave(), seats[leaver]);
        EXPECT_EQ(outcome(), cancelled);
    }
    pair_up();
    get(target::poll(true), seats.host);
    // The same silence would cost the client its stake if both had been ready.
    wait(protocol::absence_limit + 1s, {seats.host});
    EXPECT_EQ(outcome(), cancelled);
}

TEST_F(OnlineMatch, AnOutageOfTheServersLineCostsNobodyACard) {
    get_ready();
    wait(protocol::absence_limit - 1s);
    // The client has now been silent for absence_limit + 2s, but the host was silent too for all
    // but the last 3 seconds, so the client is not blamed.
    wait(3s, {seats.host});
    EXPECT_EQ(poll(seats.client).phase, Phase::playing);

    wait(protocol::absence_limit + 1s);
    EXPECT_EQ(poll(seats.host).phase, Phase::cancelled);
}

TEST_F(OnlineMatch, TheOutcomeOutlivesTheRoomButNotForEver) {
    get_ready();
    get(target::leave(), seats.host);
    wait(1h);
    EXPECT_EQ(get(target::poll(true), seats.host).status, Status::unknown_token);
    wait(48h);
    EXPECT_EQ(outcome(), forfeit_of(Role::host));

    // pair_up() overwrites `match`, and the receipt with it.
    const Receipt oldest = match.receipt;
    // The fixture keeps two outcomes, so the second new one pushes out the oldest. Nobody gets
    // ready or polls during the hour, which cancels each new match.
    for (int i = 0; i < 2; ++i) {
        pair_up();
        wait(1h);
    }
    EXPECT_EQ(get(target::outcome(oldest)).status, Status::not_found);
    EXPECT_EQ(outcome(), cancelled);
    now += std::chrono::days(8);
    EXPECT_EQ(outcome(), std::nullopt);
}

/// The match's two seats are all that there are.
struct FullHouseMatch : OnlineMatch {
    FullHouseMatch() : OnlineMatch({.seats = 2}) {}
};

TEST_F(FullHouseMatch, GivesWayToANewcomerOnlyOnceItIsOver) {
    const auto newcomer_hosts = [&] {
        // The address stays changed after the call, so the players' later requests come from it
        // too and are accepted by their tokens.
        peer = "198.51.100.1";
        return get(target::host(weak_deck), enter()).status;
    };
    get_ready();
    EXPECT_EQ(newcomer_hosts(), Status::server_full);

    play(9);
    const Role winner = leader(match).value();
    ASSERT_EQ(poll(seats.host).phase, Phase::picking);
    EXPECT_EQ(newcomer_hosts(), Status::server_full);

    get(target::pick(captured_by(match, winner).at(0)), seats[winner]);
    ASSERT_EQ(poll(seats[other(winner)]).phase, Phase::over);
    EXPECT_EQ(newcomer_hosts(), Status::ok);
}

/// Room for two matches, and none of a /48 kept from a newcomer.
struct FullHouseMatchOfSlash48s : OnlineMatch {
    FullHouseMatchOfSlash48s() : OnlineMatch({.seats = 4, .seats_kept_per_slash48 = 0}) {}
};

TEST_F(FullHouseMatchOfSlash48s, AMatchThatGivesWayIsCancelledOrEndsAsIfItsSeatHadLeft) {
    // How far the /48's match has gone when its seat heard from least lately gives way to a
    // newcomer, which seat that is, and what the other one sees then. Nobody loses a card that the
    // match did not already cost: the winner keeps the one won, whoever picks it.
    const struct {
        int moves;
        Role gives_way;
        Phase seen;
    } cases[] = {{2, Role::host, Phase::cancelled},
                 {9, Role::client, Phase::over},
                 {9, Role::host, Phase::picking}};
    for (const auto& [moves, gives_way, seen] : cases) {
        SCOPED_TRACE(testing::Message()
                     << moves << " moves, and the " << (gives_way == Role::host ? "host" : "client")
                     << " gives way");
        // An hour on, the seats of the case before are gone.
        now += 1h;
        peer = "192.0.2.1";
        network.clear();
        pair_up();
        get_ready();
        // These two seats fill the other half of the four, and must be copied before pair_up()
        // overwrites them.
        const PerRole<protocol::Seat> kept = seats;
        peer = "2001:db8:1:100::";
        network = "2001:db8:1:100::/56";
        pair_up();
        get_ready();
        play(moves);
        const Role stays = other(gives_way);
        // Both polls come at the same `now`, so their order alone decides: the seat polled first
        // is the one heard from least lately.
        for (const Role role : {gives_way, stays}) poll(seats[role]);

        peer = "198.51.100.1";
        network.clear();
        EXPECT_EQ(get(target::host(weak_deck), enter()).status, Status::ok);
        EXPECT_EQ(get(target::poll(false), seats[gives_way]).status, Status::unknown_token);
        EXPECT_EQ(poll(seats[stays]).phase, seen);
        if (seen == Phase::cancelled) {
            EXPECT_EQ(outcome(), cancelled);
        } else {
            ASSERT_EQ(leader(match), Role::client);
            const std::vector<CardIndex> won = captured_by(match, Role::client);
            if (seen == Phase::picking) {
                // Here the winner has stayed and must still pick. When the winner gives way, the
                // outcome is settled without this request.
                EXPECT_EQ(get(target::pick(won.at(0)), seats[stays]).status, Status::ok);
            }
            const Outcome ended = outcome().value();
            EXPECT_EQ(ended.phase, Phase::over);
            ASSERT_TRUE(ended.result.has_value());
            EXPECT_EQ(ended.result->winner, Role::client);
            EXPECT_THAT(ended.result->card, testing::Optional(testing::AnyOfArray(won)));
        }
        for (const auto& seat : {kept.host, kept.client})
            EXPECT_EQ(poll(seat).phase, Phase::playing);
    }
}

} // namespace
} // namespace tessarim::server
