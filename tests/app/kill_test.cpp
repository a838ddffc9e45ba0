#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <thread>

#include "cards/deck_slots.h"
#include "support/monkey.h"

namespace tessarim {
namespace {

constexpr int start_money = 1'000'000;
constexpr int start_copies = 10'000;
constexpr CardNumber bought_card{131}; // no opponent, draw or deck here has it

/// What the game was about when it was killed.
enum Task : char { buying, saving_a_deck, playing };

/// Buys, saves decks and settles matches until it is killed. Most moments change nothing on disk,
/// so it tells the pipe what it is doing when it begins the given write, and the kill comes in or
/// soon after that.
[[noreturn]] void keep_writing(test::Player& player, int pipe, int writes_to_go) {
    player.start();
    while (!player.dialog().empty()) player.answer("yes");
    test::Monkey monkey(player, 1);
    player.disk.really_syncs = true;
    Task doing = buying;
    player.disk.before_each_file = [&] {
        if (--writes_to_go == 0 && write(pipe, &doing, 1) != 1) _exit(1);
    };

    for (std::uint64_t task = player.options.seed;; ++task) {
        doing = static_cast<Task>(task % 3);
        if (doing == buying) {
            player.click(obj_shop);
            player.turn_to_page(level_of(bought_card).offset(), CardLevel::last);
            for (int n = 0; n < 2; ++n) player.click(mass_p(index_of(bought_card)));
        } else if (doing == saving_a_deck) {
            player.click(obj_cards);
            for (const DeckSlot slot : DeckSlot::all()) {
                for (const Instance* card :
                     player.game().world().all_at(slot_place(slot) + Point{80, 80}))
                    player.drag(*card, {0, 0});
                // A deck that stays as it was would not be written again.
                const CardNumber card((slot.offset() + task) % 5 + 1);
                player.drag(*player.game().world().all(mass_p(index_of(card))).back(),
                            slot_place(slot));
                player.click(obj_save_cards);
            }
        } else {
            player.start_random_battle();
            player.play_for(task % 2 == 0 ? Owner::player : Owner::opponent);
        }
        monkey.find_main_menu();
    }
}

/// KILLS sets how many there are.
TEST(Kill, AtAnyMomentTheSaveFileIsWhole) {
    const char* wanted = std::getenv("KILLS");
    const int kills = wanted ? std::stoi(wanted) : 25;
    test::Player player;
    for (int card = 1; card <= 5; ++card)
        player.save.set(entry::count(CardNumber(card)), start_copies);
    Random random(1);
    int kills_after_a_write = 0;
    int kills_inside_a_write = 0;
    std::array<int, 3> kills_while{};

    for (int round = 0; round < kills; ++round) {
        player.save.set(entry::balance(), start_money);
        player.save.set(entry::count(bought_card), 0);
        const std::string before = player.save.text();
        player.options.seed = round;

        int ready[2];
        ASSERT_EQ(pipe(ready), 0);
        const int write_to_hit = random.roll(1, 10);
        const pid_t game = fork();
        if (game == 0) {
            try {
                keep_writing(player, ready[1], write_to_hit);
            } catch (const std::exception& error) {
                std::cerr << error.what() << '\n';
                _exit(1);
            }
        }
        close(ready[1]);
        const Descriptor reading_end(ready[0]);
        Task killed_while = buying;
        ASSERT_EQ(read(reading_end.number(), &killed_while, 1), 1);
        ++kills_while.at(killed_while);
        std::this_thread::sleep_for(std::chrono::microseconds(random.roll(0, 1000)));
        kill(game, SIGKILL);
        int status = 0;
        waitpid(game, &status, 0);
        ASSERT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL) << "round " << round;

        // Each copy cost 1600 and each win brought 500, so half a purchase would show.
        ASSERT_TRUE(player.save.passes_all_guards()) << "round " << round;
        // Nor did the game, when it started again, find anything wrong with the file.
        ASSERT_FALSE(exists(player.save.path() / "Init.ini.damaged-1")) << "round " << round;
        const SaveFile file = player.save.read();
        EXPECT_EQ((*file.check(entry::balance()) + 1600 * *file.check(entry::count(bought_card)) -
                   start_money) %
                      500,
                  0);
        kills_after_a_write += player.save.text() != before;
        kills_inside_a_write += std::filesystem::remove(player.save.file().string() + ".new");
    }
    EXPECT_GT(kills_after_a_write, 0);
    for (const int each : kills_while) EXPECT_GT(each, 0) << "no kill while doing one of them";
    std::cout << kills_inside_a_write << " of " << kills << " kills fell inside a write; "
              << kills_while[buying] << " while buying, " << kills_while[saving_a_deck]
              << " while saving a deck, " << kills_while[playing] << " in a match\n";
}

} // namespace
} // namespace tessarim
