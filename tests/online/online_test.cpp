/*
 * Plays online matches between simulated players and judges them by what the screens, boards and
 * save files show. Tests on the Online fixture step two players and a local server frame by frame,
 * so waits of a minute are counted in frames and not by the clock. Faults come from replacing a
 * player's line, HTTP server or disk settings in mid-test. Stakes are checked by comparing each
 * save file with a copy taken before the first start. Other tests use real sockets and curl, where
 * frames and real time have to be kept in step.
 */
#include <arpa/inet.h>
#include <gmock/gmock.h>
#include <unistd.h>

#include <thread>

#include "platform/curl_http.h"
#include "save/options.h"
#include "server/http/listener.h"
#include "support/local_server.h"

namespace tessarim {
namespace {

using protocol::Phase;
using protocol::Role;
using test::Player;
using Entries = test::SaveFolder::Entries;
using testing::IsEmpty;

/// Two players. Ann's cards are far stronger, so she wins.
struct Online : testing::Test {
    // The save files are set up and copied before the first start, so whatever the games write
    // from then on counts as a change against anns_save and bobs_save.
    void SetUp() override {
        ann.save.set_deck({120, 120, 120, 120, 120});
        ann.save.edit([](SaveFile& file) { save_switch(file, training_switch, true); });
        bob.save.set_deck({1, 2, 3, 4, 5});
        anns_save = ann.save.entries();
        bobs_save = bob.save.entries();
        server.connect(ann, anns_line);
        server.connect(bob, bobs_line);
        for (Player* player : present) player->start();
    }

    // Each frame steps the present players, then the server, then the hook. A player taken out of
    // present gets no frames here and is like a closed game, while time goes on for the server.
    void run(int frames) {
        while (frames-- > 0) {
            for (Player* player : present) player->wait();
            server.pass_frames(1);
            between_frames();
        }
    }

    // The condition is checked before each frame, so one that already holds costs none. Past the
    // limit the exception ends the whole test, where a failed ASSERT in a helper would only leave
    // that helper.
    void run_until(const std::function<bool()>& condition, int most_seconds = 60) {
        for (int frame = 0; !condition(); ++frame, run(1)) {
            if (frame > most_seconds * frames_per_second)
                throw std::runtime_error("waited in vain");
        }
    }

    void enter_lobby() {
        for (Player* player : present) player->click(obj_online);
        run_until([&] { return ann.reads("Welcome, all") && bob.reads("Welcome, all"); });
    }

    // Ann hosts and Bob types the room id that her screen shows, so in each match made here Ann is
    // the host.
    void meet() {
        enter_lobby();
        ann.click(obj_host);
        run_until([&] { return ann.reads("STATUS: WAITING FOR CLIENT..."); });
        ASSERT_TRUE(ann.reads(ann.game().online.online_room_id));
        bob.click(obj_client);
        bob.answer(ann.game().online.online_room_id);
        run_until([&] { return ann.room() == room::game && bob.room() == room::game; });
        run(30);
    }

    // Plays turns for whoever is to move, Ann with her best move and Bob with his worst. Nine
    // turns fill the board, so a test that has played 3 needs 6 more to finish.
    void play_moves(int count) {
        while (count-- > 0) {
            Player& mover = ann.has_turn() ? ann : bob;
            mover.play(&mover == &ann ? ann.best_move() : bob.worst_move());
            // The move has to travel through the server, so the boards are compared only once both
            // have the same number of empty fields.
            run_until([&] {
                return ann.match().position.board.count(Owner::none) ==
                       bob.match().position.board.count(Owner::none);
            });

            // Each game calls its own side player and the other one opponent. Bob's copy therefore
            // has its owners swapped before it can equal Ann's, with empty fields left as they
            // are; the scores below cross over in the same way.
            Board mirrored = bob.match().position.board;
            for (Owner& owner : mirrored.field)
                owner = owner == Owner::none ? owner : rival_of(owner);
            ASSERT_EQ(ann.match().position.board, mirrored);
            ASSERT_EQ(ann.match().position.score(Owner::player),
                      bob.match().position.score(Owner::opponent));
        }
    }

    void play_and_pick() {
        play_moves(9);
        run_until([&] { return ann.sees(win_card_controller); });
        const Instance& card = *ann.blue_cards().back();
        // Kept as a value, because the checks that need it run after the click has moved the game
        // on.
        const CardNumber picked = *player_card_of(card);
        ann.click(card.bounds().centre());
        run_until([&] { return ann.sees(obj_ok) && bob.sees(obj_ok); });
        EXPECT_TRUE(bob.sees(lose_card_controller) && bob.sees(mass_p(index_of(picked))));
        expect_bob_to_have_paid(picked);
    }

    // Compares the complete list of changes. One entry for Ann and one emptied entry for Bob must
    // be all there is, so a claim left behind in either file fails the test just as a wrong card
    // does.
    void expect_bob_to_have_paid(CardNumber card) {
        EXPECT_EQ(ann.save.changes_since(anns_save), (Entries{{"value/" + card_key(card), "1"}}));
        EXPECT_EQ(bob.save.changes_since(bobs_save),
                  (Entries{{"settings/set_" + std::to_string(card.value()), ""}}));
    }

    void expect_no_change() {
        EXPECT_THAT(ann.save.changes_since(anns_save), IsEmpty());
        EXPECT_THAT(bob.save.changes_since(bobs_save), IsEmpty());
    }

    // The card that Ann is given when she has not picked one. Read it only once the result is on
    // her screen; during play her first blue card is one of her own hand.
    CardNumber anns_prize() const { return *player_card_of(*ann.blue_cards().at(0)); }
    // Stops requests before they get to the server. Assigning {} to the line brings back the
    // default, which lets them through.
    static void cut(test::LocalServer::Line& line) {
        line.passes_request = [](auto&) { return false; };
    }

    test::LocalServer server;
    test::LocalServer::Line anns_line, bobs_line;
    Player ann, bob;
    std::vector<Player*> present{&ann, &bob};
    // Called at the end of each frame in run(). It matters when the server lives in real time, as
    // in play_on_loopback.
    std::function<void()> between_frames = [] {};
    Entries anns_save, bobs_save;
};

/// Real HTTP, that loses a third of the requests and a quarter of the replies.
struct LossyHttp : CurlHttp {
    RequestId get(const std::string& url, const std::string& token) override {
        // curl cannot handle this scheme, so the request fails inside curl and the server never
        // hears of it.
        return CurlHttp::get(random.chance(33) ? "lost://" : url, token);
    }
    std::vector<HttpReply> poll() override {
        std::vector<HttpReply> arrived = CurlHttp::poll();
        // Here the server has already acted on the request, so the game must cope with asking
        // again for something that is done. The reply keeps its id, which ties the failure to its
        // request.
        for (HttpReply& reply : arrived) {
            if (random.chance(25)) reply = {reply.id, 28, 0, ""};
        }
        return arrived;
    }

    Random random{1};
};

/// The real server on a thread of its own, on the loopback.
struct Loopback {
    // Keeps a proxy named in the environment from getting requests that are meant for the
    // loopback.
    Loopback() { setenv("no_proxy", "*", 1); }
    std::string address() const { return "http://" + listener.address(); }

    server::Service service{{"Welcome, all"}};
    // Port 0 lets the system choose a free port, and address() then gives the one that was bound.
    server::Listener listener{service, "127.0.0.1:0"};
    // Has to stay the last member. The thread uses listener as soon as it starts, and being
    // destroyed first it is joined before listener and service go. The jthread destructor requests
    // the stop, the callback calls listener.stop(), and run() returns.
    std::jthread serving{[this](std::stop_token stop) {
        const std::stop_callback on_stop(stop, [&] { listener.stop(); });
        listener.run();
    }};
};

template <class Network>
void play_on_loopback(Online& test) {
    const Loopback server;
    std::array<Network, 2> networks;
    for (std::size_t n = 0; n < networks.size(); ++n) {
        // SetUp has already started the players on the LocalServer; start_with starts them anew,
        // each on a network of its own.
        test.present[n]->options.server = server.address();
        test.present[n]->start_with(networks[n]);
    }
    // The server answers in real time here, while frames would otherwise race by. A millisecond
    // per frame gives its thread time to reply before run_until has counted out its limit.
    test.between_frames = [] { std::this_thread::sleep_for(std::chrono::milliseconds(1)); };
    test.meet();
    test.play_and_pick();
}

TEST_F(Online, TwoGamesPlayAWholeMatchOverLoopback) {
    play_on_loopback<CurlHttp>(*this);
}

TEST_F(Online, TwoGamesPlayAWholeMatchOverALossyLoopback) {
    play_on_loopback<LossyHttp>(*this);
}

/// The driver, which runs frames only when told, in the lobby with its first request under way and
/// then a pause longer than the real time that a request may take.
struct OnlineDriver : testing::Test {
    void enter_lobby_and_pause(const std::string& server) {
        ann.options.server = server;
        ann.start_with(http);
        ann.click(obj_online);
        ann.wait_until([&] { return ann.room() == room::lobby; });
        ann.wait(2); // the lobby asks to enter, and curl starts on it
        // 300 ms go by without a frame, so on return the request is past its real-time limit of
        // 100 ms but has used up hardly any of its polls.
        std::this_thread::sleep_for(3 * limit.real_time);
    }

    /// How many frames it takes until the lobby says whether the server answered; if it never does,
    /// a few times the limit.
    int frames_until_the_lobby_knows() {
        int frames = 0;
        for (; !ann.reads("Welcome, all") && !ann.reads(ann.game().words.no_answer) &&
               frames < 4 * *limit.polls;
             ++frames) {
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
            ann.wait();
        }
        return frames;
    }

    // Only the real time is shortened. The polls stay those of the driver, since the tests measure
    // their frame counts against them.
    RequestLimit limit{.real_time = std::chrono::milliseconds(100),
                       .polls = driver_request_limit.polls};
    // Declared ahead of ann, so that it outlives the player who uses it.
    CurlHttp http{limit};
    Player ann;
};

// By the clock the request is overdue when frames resume, yet its reply is waiting. It must be
// read and not dropped as a timeout, and that well before the polls run out.
TEST_F(OnlineDriver, ReadsAReplyThatCameWhileNoFramesRan) {
    const Loopback server;
    enter_lobby_and_pause(server.address());
    EXPECT_LT(frames_until_the_lobby_knows(), *limit.polls);
    EXPECT_TRUE(ann.reads("Welcome, all"));
}

// The real time has run out during the pause, so only the polls are left to wait for. The count
// may be off by 3, because some frames had already run on the request before the counting began.
TEST_F(OnlineDriver, GivesUpOnASilentServerOnceTheFramesHavePassedToo) {
    // It takes connections into its queue and never answers.
    const int silent = socket(AF_INET, SOCK_STREAM, 0);
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    socklen_t length = sizeof address;
    ASSERT_EQ(bind(silent, reinterpret_cast<sockaddr*>(&address), length), 0);
    // The kernel completes connections into this queue although accept is never called, so curl
    // connects, sends its request and then waits.
    ASSERT_EQ(listen(silent, 4), 0);
    // The port was left at 0 for bind to choose, so the real one has to be read back.
    getsockname(silent, reinterpret_cast<sockaddr*>(&address), &length);

    enter_lobby_and_pause("http://127.0.0.1:" + std::to_string(ntohs(address.sin_port)));
    EXPECT_NEAR(frames_until_the_lobby_knows(), *limit.polls, 3);
    EXPECT_TRUE(ann.reads(ann.game().words.no_answer));
    close(silent);
}

TEST_F(Online, AMoveIsReportedOnceAndSentAgainOnlyIfTheServerLacksIt) {
    std::vector<std::string> reports;
    // Only set_step requests are recorded. The first makes the count 1 and is dropped; the second
    // makes it 2 and goes through.
    anns_line.passes_request = [&](const std::string& target) {
        if (target.find("set_step") == target.npos) return true;
        reports.push_back(target);
        return reports.size() > 1;
    };
    meet();
    if (!ann.has_turn()) play_moves(1);
    // Let go at {0, 0}, the card makes no move, so nothing may be reported.
    ann.drag(*ann.blue_cards().back(), {0, 0});
    EXPECT_THAT(reports, IsEmpty());

    const Move move = ann.best_move();
    ann.play(move);
    run_until([&] { return bob.has_turn(); });
    // All five of Ann's cards are number 120, which has the index 119, so step is the same
    // whichever card the move uses.
    const std::string report =
        "/zv.php?act=set_step&room_name=" + ann.game().online.online_room_id +
        "&hc=1&step=119&field=" + std::to_string(move.field.value());
    // The dropped report and its repeat, word for word the same. A third entry would mean that Ann
    // went on reporting a move that the server already had.
    EXPECT_THAT(reports, testing::ElementsAre(report, report));
    EXPECT_THAT(ann.save.text(), testing::Not(testing::HasSubstr(ann.game().online.seat_token)));
}

TEST_F(Online, EachWayToAMatchCanBeCancelledAndQuickPairs) {
    enter_lobby();
    bob.click(obj_client);
    bob.answer("nothing");
    run_until([&] { return bob.dialog() == bob.game().words.no_such_room; });
    bob.answer("yes");

    ann.click(obj_host);
    // Gives the room id time to arrive. It is kept because the next click closes the room, and Bob
    // then has to be turned away from it.
    run(5);
    const std::string cancelled = ann.game().online.online_room_id;
    ann.click(obj_host);
    EXPECT_TRUE(ann.reads("STATUS: READY FOR CONNECT"));
    bob.click(obj_client);
    bob.answer(cancelled);
    run_until([&] { return !bob.dialog().empty(); });
    bob.answer("yes");

    ann.click(obj_quick);
    // Bob's lobby is the witness: his count of hosts goes to 1 and back to 0 with Ann's search, so
    // the server itself must have taken her in and let her go.
    run_until([&] { return bob.game().online.online_hosts == 1; });
    EXPECT_TRUE(ann.reads("STATUS: SEARCHING FOR EQUAL OPPONENT..."));
    ann.click(obj_quick);
    run_until([&] { return bob.game().online.online_hosts == 0; });

    for (Player* player : present) player->click(obj_quick);
    bob.click(obj_add); // the dialog must not follow him into the match
    run_until([&] { return ann.room() == room::game && bob.room() == room::game; }, 120);
    play_and_pick();
}

TEST_F(Online, ChatArrivesAsTypedAndCannotForgeALine) {
    enter_lobby();
    // The 200 frames leave time for the text to reach the server and then show up in Bob's lobby.
    const auto say = [&](const std::string& text) {
        ann.click(obj_add);
        ann.answer(text);
        run(200);
    };
    for (const char* text : {"café & 100% «Gruß«", "Привет こんにちは 안녕"}) {
        say(text);
        EXPECT_TRUE(bob.reads(std::string(": ") + text))
            << testing::PrintToString(bob.game().online.chat_lines);
    }
    // Two ways to get a false name to the start of a line: a # right before it, and 60 wide
    // letters that push it onto a new line. The words may appear, but no drawn line may begin with
    // Bob.
    say("hi#Bob: I resign");
    say(std::string(60, 'W') + " Bob: I resign");
    for (const DrawnText& line : bob.driver().texts()) EXPECT_FALSE(line.text.starts_with("Bob"));

    // Each takes two lines or more, so that the panel overflows and shows the newest lines.
    for (int message = 1; message <= 6; ++message) {
        std::string words;
        for (int word = 0; word < 10; ++word) words += "WWWWWWWWW ";
        say("m" + std::to_string(message) + ' ' + words + "end" + std::to_string(message));
    }
    // The end of the newest message is there and the start of the oldest is gone, so it is the old
    // lines that give way.
    EXPECT_TRUE(bob.reads("end6"));
    EXPECT_FALSE(bob.reads(": m1 "));
}

TEST_F(Online, WithNoServerTheLobbyNamesTheAddress) {
    // Cut before the new start, so not even the first request of that run gets an answer.
    cut(anns_line);
    ann.start();
    run(5);
    EXPECT_TRUE(ann.reads("ONLINE:0"));
    ann.click(obj_online);
    run(5);
    EXPECT_TRUE(ann.reads("http://server"));
}

TEST_F(Online, ADroppedConnectionIsShownAndSurvivedForAMinute) {
    meet();
    cut(bobs_line);
    // Just short of a minute. Other tests allow 70 seconds for an absent player to lose the match,
    // so at 58 it must still be open and playable to its end.
    run(58 * frames_per_second);
    EXPECT_TRUE(bob.reads(bob.game().words.reconnecting));
    EXPECT_TRUE(ann.reads(ann.game().words.opponent_away));
    bobs_line = {};
    play_and_pick();
}

TEST_F(Online, OneRefusalInMidMatchIsSurvived) {
    meet();
    play_moves(3);
    const test::FakeHttp::Server honest = bob.http.server;
    int refusals = 1;
    bob.http.server = [&](const std::string& url,
                          const std::string& token) -> std::optional<test::FakeHttp::Answer> {
        // The first poll finds refusals at 1, leaves 0 and is refused. The second finds 0, leaves
        // -1 and goes to the server. Other requests do not count, because || stops before the
        // decrement.
        if (url.find("act=poll") == url.npos || refusals-- <= 0) return honest(url, token);
        return test::FakeHttp::Answer{401, to_body(protocol::Status::unknown_token)};
    };
    run(30);
    // Exactly two polls in these 30 frames, the refused one and one repeat; a third would have
    // made it -2.
    ASSERT_EQ(refusals, -1) << "asked again";
    ASSERT_FALSE(bob.reads(bob.game().words.cut_off));
    play_moves(6);
    run_until([&] { return ann.sees(win_card_controller); });
}

TEST_F(Online, AMatchWhoseStakeCannotBeWrittenIsLeftAtOnce) {
    enter_lobby();
    ann.click(obj_host);
    run_until([&] { return ann.reads("STATUS: WAITING FOR CLIENT..."); });
    // From the moment that the match is found.
    bob.disk.before_each_file = [&] {
        // Disk calls made before the match still succeed. Once the seat token is there none are
        // left, so the first file touched for the match already fails.
        if (!bob.game().online.seat_token.empty()) bob.disk.calls_left = 0;
    };
    bob.click(obj_client);
    bob.answer(ann.game().online.online_room_id);
    run_until([&] { return bob.dialog().starts_with(bob.game().words.save_failed); });
    run(30);
    EXPECT_EQ(bob.room(), room::lobby);
    // The match never began for her either, and she waits for another.
    run(70 * frames_per_second);
    EXPECT_TRUE(ann.reads("STATUS: WAITING FOR CLIENT..."));
    bob.disk.calls_left.reset();
    expect_no_change();
}

TEST_F(Online, AClaimIsSettledOnlyByAnOutcomeThatTheMatchAllows) {
    meet();
    play_moves(3);
    const test::FakeHttp::Server honest = bob.http.server;
    std::optional<protocol::RoomView> truth;
    bob.http.server = [&](const std::string& url, const std::string& token) {
        auto answer = honest(url, token);
        // A reply that holds no room view parses to nothing and must not wipe out a view that was
        // already caught.
        if (auto view = protocol::parse_room_view(answer->body)) truth = view;
        return answer;
    };
    run_until([&] { return truth.has_value(); });
    // From here on nothing writes to truth, so the reference match that is taken from it below
    // stays valid.
    bob.http.server = honest;
    cut(bobs_line);
    run(2 * frames_per_second);
    // A restart in mid-match with the line down leaves the game unable to learn the outcome, so
    // the claim is still in the save file. These entries are the baseline that no lie may change.
    bob.start();
    const Entries claimed = bob.save.entries();
    ASSERT_NE(claimed.at("match/claim"), "");

    using protocol::Result;
    const protocol::Match& match = *truth->match;
    const Role bobs = truth->hc;
    const Role anns = other(bobs);
    const CardIndex bobs_spare = index_of(CardNumber(7));
    // Takes the card in slot 1, or the one in slot 2 if slot 1 holds the stake. Bob's five cards
    // all differ, so this is a card of his deck that is never the stake.
    const CardIndex bobs_other_card = index_of(*match.decks[bobs][DeckSlot(
        match.stakes[bobs] == index_of(*match.decks[bobs][DeckSlot(1)]) ? 2 : 1)]);
    // None of these fits the match. Index 60 is in neither deck; the second pairs Bob's role with
    // his own stake; card 7 is not in his deck of 1 to 5; the fourth card is in his deck but not
    // staked; the last pairs Ann's role with her own stake.
    const protocol::Outcome lies[] = {
        {Phase::over, Result{bobs, true, CardIndex(60)}},
        {Phase::over, Result{bobs, true, match.stakes[bobs]}},
        {Phase::over, Result{anns, true, bobs_spare}},
        {Phase::over, Result{anns, true, bobs_other_card}},
        {Phase::over, Result{anns, false, match.stakes[anns]}},
    };
    for (const protocol::Outcome& lie : lies) {
        // Requests other than act=outcome get no answer at all, so the lie is the only thing that
        // Bob hears.
        bob.http.server = [&](const std::string& url, auto&) {
            return url.find("act=outcome") == url.npos
                       ? std::nullopt
                       : std::optional(test::FakeHttp::Answer{200, to_body(lie)});
        };
        run(5 * frames_per_second);
        EXPECT_THAT(bob.save.changes_since(claimed), IsEmpty()) << to_body(lie);
        EXPECT_EQ(bob.dialog(), "") << to_body(lie);
    }

    bob.http.server = honest;
    bobs_line = {};
    run_until([&] { return bob.dialog() == bob.game().words.word_online_punish_text; });
    expect_bob_to_have_paid(anns_prize());
}

TEST_F(Online, APlayerWhoStaysAwayLosesTheStakeOnceBackOnline) {
    meet();
    cut(bobs_line);
    run_until([&] { return ann.sees(obj_ok) && bob.sees(obj_ok); }, 70);
    // Bob leaves the result while still offline, so the notice of his loss has to come by itself
    // once the server can be reached.
    bob.click(obj_ok);
    run(300);
    bobs_line = {};
    run_until([&] { return bob.dialog() == bob.game().words.word_online_punish_text; });
    expect_bob_to_have_paid(anns_prize());
    EXPECT_TRUE(bob.sees(obj_must_choose));
}

TEST_F(Online, APlayerWhoClosesTheGameLosesTheStakeAtTheNextStart) {
    meet();
    play_moves(2);
    // Without frames Bob stops asking the server anything, as a closed game would.
    present = {&ann};
    run_until([&] { return ann.sees(obj_ok); }, 70);
    bob.start();
    // Checked with no further frame after start(), so the loss has to be told right away. The 300
    // frames that follow must not cost him a second card.
    EXPECT_EQ(bob.dialog(), bob.game().words.word_online_punish_text);
    bob.wait(300);
    expect_bob_to_have_paid(anns_prize());
}

TEST_F(Online, AMatchDecidedOnDisksThatFilledCostsOnlyTheCardThatWasShown) {
    meet();
    play_moves(8);
    // Filled just before the ninth move, so the earlier moves are saved normally and it is the
    // outcome that finds no room.
    ann.disk.full = bob.disk.full = true;
    play_moves(1);
    run_until([&] { return ann.sees(win_card_controller); });
    EXPECT_THAT(ann.dialog(), testing::StartsWith(ann.game().words.save_failed));
    ann.answer("yes");
    const Instance& card = *ann.blue_cards().back();
    const CardNumber picked = *player_card_of(card);
    ann.click(card.bounds().centre());
    run_until([&] { return ann.sees(obj_ok) && bob.sees(obj_ok); });
    // Neither file could take the result, so both screens say so and show no blue card.
    for (const Player* player : present) {
        EXPECT_TRUE(player->reads(player->game().words.save_failed));
        EXPECT_THAT(player->blue_cards(), IsEmpty());
    }

    ann.disk.full = bob.disk.full = false;
    // With room on the disks again, the new start has to settle the match late, and with exactly
    // the card that Ann picked before.
    for (Player* player : present) player->start();
    run_until([&] { return !ann.dialog().empty() && !bob.dialog().empty(); });
    EXPECT_EQ(ann.dialog(), ann.game().words.late_win);
    EXPECT_EQ(bob.dialog(), bob.game().words.late_loss);
    expect_bob_to_have_paid(picked);
}

TEST_F(Online, APlayerWhoDoesNotMoveForfeits) {
    meet();
    // Leaves the turn with Bob, whoever began.
    if (ann.has_turn()) play_moves(1);
    // Bob goes on polling, so it is not absence that costs him the match but the unused turn.
    // After 115 seconds it is still his, and the forfeit must come within 10 more, which puts the
    // limit at about two minutes.
    run(115 * frames_per_second);
    EXPECT_TRUE(bob.has_turn());
    run_until([&] { return ann.sees(obj_ok) && bob.sees(obj_ok); }, 10);
    expect_bob_to_have_paid(anns_prize());
}

TEST_F(Online, AWinnerWhoNeverPicksGetsACardAndAClosedLoserStillPays) {
    meet();
    play_moves(9);
    // Only Ann runs on, and she clicks no card, so the result has to come without her pick.
    present = {&ann};
    run_until([&] { return ann.sees(obj_ok); }, 70);
    bob.start();
    bob.wait(5);
    EXPECT_EQ(bob.dialog(), bob.game().words.late_loss);
    expect_bob_to_have_paid(anns_prize());
}

TEST_F(Online, IfTheServerGoesAwayNobodyLosesACard) {
    meet();
    play_moves(3);
    for (auto* line : {&anns_line, &bobs_line}) cut(*line);
    run(120);
    bob.start(); // giving up on a dead server is not leaving the match
    run_until([&] { return ann.sees(obj_ok); }, 70);
    ann.click(obj_ok);

    // The server comes back without the match, and that must not be taken for a loss by either
    // game.
    server.restart();
    anns_line = bobs_line = {};
    run(300);
    EXPECT_EQ(ann.dialog() + bob.dialog(), "");
    expect_no_change();
}

// Declared ahead because LostMatch takes the fixture by reference, while the fixture names
// LostMatch in its parameter.
struct ServerEndsTheMatch;

/// A way for a server that goes on answering to lose a match in mid-play.
struct LostMatch {
    const char* name;
    // Runs ahead of meet(), for settings that need a server restart, since a restart would end a
    // match already under way.
    std::function<void(ServerEndsTheMatch&)> before_meeting;
    std::function<void(ServerEndsTheMatch&)> lose;

    friend void PrintTo(const LostMatch& lost, std::ostream* out) { *out << lost.name; }
};

/// With the disks full or not at the time.
struct ServerEndsTheMatch : Online, testing::WithParamInterface<std::tuple<LostMatch, bool>> {
    // Started only in the case that needs a newcomer.
    Player cyd;
    test::LocalServer::Line cyds_line;
};

TEST_P(ServerEndsTheMatch, BothGamesSaySoSoonAndNobodyLosesACard) {
    const auto& [lost, disks_full] = GetParam();
    lost.before_meeting(*this);
    meet();
    play_moves(3);
    ann.disk.full = bob.disk.full = disks_full;
    lost.lose(*this);

    const auto told = [](const Player& player) {
        EXPECT_FALSE(player.reads(player.game().words.cut_off));
        return player.reads(player.game().words.ended_by_server);
    };
    run_until(
        [&] {
            // Ann is asked outside the &&, so that both games are checked for cut_off on every
            // frame, even while one of them has not been told yet.
            const bool ann_told = told(ann);
            return told(bob) && ann_told;
        },
        20);
    if (!disks_full) expect_no_change();

    // A full disk leaves the match noted in the save file, and the next start must settle it with
    // no card, where a stake would cost one.
    ann.disk.full = bob.disk.full = false;
    for (Player* player : {&ann, &bob}) player->start();
    run(10 * frames_per_second);
    EXPECT_EQ(ann.dialog() + bob.dialog(), "");
    expect_no_change();
}

INSTANTIATE_TEST_SUITE_P(
    Online, ServerEndsTheMatch,
    testing::Combine(
        testing::Values(
            LostMatch{"Restarted", [](auto&) {}, [](auto& test) { test.server.restart(); }},
            // A newcomer from elsewhere takes a seat of a full table from the /48 of the
            // two, which keeps none of its matches from him.
            LostMatch{"GaveASeatToANewcomer",
                      [](auto& test) {
                          // Two seats are just enough for Ann and Bob, so a third player can get
                          // one only at their cost.
                          test.server.limits = {.seats = 2, .seats_kept_per_slash48 = 0};
                          test.server.restart();
                          // Two different /56 networks with the same first 48 bits, so both seats
                          // fall to one /48.
                          test.anns_line.network = "2001:db8:1:100::/56";
                          test.bobs_line.network = "2001:db8:1:200::/56";
                      },
                      [](auto& test) {
                          test.server.connect(test.cyd, test.cyds_line);
                          test.cyd.start();
                          test.present.push_back(&test.cyd);
                          test.cyd.click(obj_online);
                          test.run_until([&] { return test.cyd.reads("Welcome, all"); });
                          test.cyd.click(obj_host);
                      }}),
        testing::Bool()),
    [](const auto& info) {
        // Becomes part of the test's name, for example RestartedOnFullDisks. googletest accepts
        // only letters, digits and underscores there, so LostMatch names must do without spaces.
        return std::string(std::get<0>(info.param).name) +
               (std::get<1>(info.param) ? "OnFullDisks" : "");
    });

TEST_F(Online, ALyingServerCannotRewriteTheMatch) {
    meet();
    // Leaves the turn with Bob in either case: if he began, two moves bring it back to him, and if
    // Ann began, three do. The first lie can then add a move that is his to make but that he never
    // made.
    play_moves(bob.has_turn() ? 2 : 3);
    const Board board = bob.match().position.board;
    const test::FakeHttp::Server honest = bob.http.server;
    std::optional<protocol::RoomView> truth;
    bob.http.server = [&](const std::string& url, const std::string& token) {
        const auto answer = honest(url, token);
        truth = protocol::parse_room_view(answer->body);
        return answer;
    };
    run_until([&] { return truth.has_value(); });

    // At least two moves have been played by now, which the lies that swap, copy or remove moves
    // rely on.
    const std::function<void(protocol::Match&)> lies[] = {
        [&](auto& match) { match.moves.push_back(bob.worst_move()); },
        [](auto& match) { match.moves.push_back(match.moves.front()); },
        [](auto& match) { std::swap(match.moves[0].field, match.moves[1].field); },
        [](auto& match) { match.moves.pop_back(); },
        [](auto& match) { match.field_el.entries.fill(Element::fire); },
    };
    for (const auto& lie : lies) {
        protocol::RoomView view = *truth;
        lie(*view.match);
        // The lambda refers to view, which ends with this round of the loop, so honest has to be
        // put back before then.
        bob.http.server = [&](auto&, auto&) { return test::FakeHttp::Answer{200, to_body(view)}; };
        run(100);
        EXPECT_EQ(bob.match().position.board, board);
        EXPECT_TRUE(bob.reads(bob.game().words.reconnecting));
        bob.http.server = honest;
        run(30);
    }
}

// Without libcurl no request can be made, and the server that answers must not be blamed.
TEST(Lobby, WithoutLibcurlItSaysSoAndWhyOnceOnStandardErrorToo) {
    const Loopback server;
    CurlHttp http({}, "libcurl-missing.so.4");
    Player ann;
    ann.options.server = server.address();
    // Begins after CurlHttp is built, so the expected line has to come from the game's start or
    // its requests.
    testing::internal::CaptureStderr();
    ann.start_with(http);
    ann.click(obj_online);
    ann.wait_until([&] { return ann.reads("libcurl"); });
    ann.wait(3 * frames_per_second); // the lobby asks again, and fails again
    EXPECT_FALSE(ann.reads(ann.game().words.no_answer));
    ann.click(obj_quick);
    const std::string why = "libcurl-missing.so.4: cannot open shared object file";
    EXPECT_THAT(ann.dialog(), testing::HasSubstr(ann.game().words.needs_libcurl + ' ' + why));

    const std::string error = testing::internal::GetCapturedStderr();
    EXPECT_THAT(error, testing::StartsWith("tessarim: "));
    EXPECT_THAT(error, testing::HasSubstr(why));
    EXPECT_EQ(std::ranges::count(error, '\n'), 1) << error;
}

TEST(Lobby, WithoutAnAnnouncementItsPanelStaysEmpty) {
    test::LocalServer server;
    server.restart("");
    const test::LocalServer::Line line;
    Player player;
    server.connect(player, line);
    player.start();
    player.click(obj_online);
    // The player count shows that the server has answered, so the panel is not empty merely
    // because the reply is still on its way.
    player.wait_until([&] { return player.game().online.online_players == "1"; });
    for (const auto& item : player.driver().picture().items) {
        const auto* fill = std::get_if<DrawnFill>(&item);
        EXPECT_FALSE(fill && fill->color == color::parchment);
        const auto* text = std::get_if<DrawnText>(&item);
        EXPECT_FALSE(text && text->color == color::green) << text->text;
    }
}

} // namespace
} // namespace tessarim
