#include <gtest/gtest.h>

#include <set>

#include "support/local_server.h"
#include "support/monkey.h"

namespace tessarim {
namespace {

int from_environment(const char* name, int fallback) {
    const char* value = std::getenv(name);
    return value ? std::stoi(value) : fallback;
}

/// Left to themselves, the monkeys would never wait in the lobby long enough to meet.
void arrange_online_match(std::array<test::Player, 2>& players) {
    for (test::Player& player : players) {
        player.click(obj_options);
        player.click(obj_reset);
        player.answer("yes");
        for (const ObjectId button : {obj_online, obj_quick}) player.click(button);
    }
    for (test::Player& player : players) player.wait_for(match_controller);
}

/// Two monkeys share a server. SOAK_FRAMES and SOAK_SEED make a longer or another run.
TEST(Soak, RandomInputBreaksNothing) {
    const int seed = from_environment("SOAK_SEED", 1);
    const int length = from_environment("SOAK_FRAMES", 60'000);
    test::LocalServer server;
    const test::LocalServer::Line line;
    std::array<test::Player, 2> players;
    std::vector<test::Monkey> monkeys;
    for (test::Player& player : players) {
        player.save.set(entry::balance(), 50'000);
        server.connect(player, line);
        player.start();
        monkeys.emplace_back(player, 2 * seed + monkeys.size());
    }

    const auto time_passes = [&](int frames) { server.pass_frames(frames); };
    std::set<RoomId> visited;
    int online_matches = 0;
    std::array<int, 2> frames_online{};
    int sat_out = 0;
    int frames = 0;
    for (int action = 1; frames < length; ++action) {
        if (action % 1000 == 0 && !players[0].game().is_online() &&
            !players[1].game().is_online()) {
            for (test::Monkey& monkey : monkeys) monkey.find_main_menu(time_passes);
            arrange_online_match(players);
            ++online_matches;
        }
        for (std::size_t n = 0; n < players.size(); ++n) {
            const int taken = monkeys[n].act();
            if (n == 0) {
                frames += taken;
                server.pass_frames(taken);
            }
            visited.insert(players[n].room());
            players[n].driver().picture();
            if (action % 500 == 0) players[n].driver().render();
            if (action % 20 == 0) {
                ASSERT_TRUE(players[n].save.passes_all_guards()) << "frame " << frames;
                // The game never damages its own file, so none is ever set aside.
                ASSERT_FALSE(exists(players[n].save.path() / "Init.ini.damaged-1"))
                    << "frame " << frames;
            }
            // An online match is left to the two of them; alone, one would only sit out a forfeit.
            // One that lasts longer than a room waits or a match can last is sat out all the same.
            frames_online[n] = players[n].game().is_online() ? frames_online[n] + taken : 0;
            const bool needs_the_other = players[n].game().is_online() &&
                                         !players[n].sees(obj_ok) &&
                                         frames_online[n] < 40 * 60 * frames_per_second;
            if (action % 150 == 0 && !needs_the_other) {
                sat_out += players[n].game().is_online() && !players[n].sees(obj_ok);
                monkeys[n].find_main_menu(time_passes);
            }
        }
    }
    // Wherever they are, online or not, both can still get back.
    for (test::Monkey& monkey : monkeys) monkey.find_main_menu(time_passes);
    EXPECT_EQ(visited.size(), 9u) << "a screen was never reached";
    EXPECT_GE(online_matches, length / 50'000) << "an online match never ended";
    std::cout << frames << " frames from seed " << seed << ", " << online_matches
              << " online matches arranged, " << sat_out << " sat out alone\n";
}

TEST(Soak, TheSameSeedAndInputGiveTheSameGame) {
    std::array<test::Player, 2> twins;
    for (test::Player& player : twins) {
        player.start();
        test::Monkey monkey(player, 9);
        for (int action = 0; action < 1500; ++action) monkey.act();
    }
    EXPECT_EQ(twins[0].save.text(), twins[1].save.text());
    EXPECT_EQ(twins[0].match().position.board, twins[1].match().position.board);
    EXPECT_EQ(twins[0].driver().texts(), twins[1].driver().texts());
}

} // namespace
} // namespace tessarim
