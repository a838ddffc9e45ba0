// The speed and the memory of the game itself, through the driver.

#include <SDL_image.h>
#include <unistd.h>

#include <chrono>
#include <fstream>

#include "platform/system.h"
#include "report.h"
#include "save/options.h"
#include "support/player.h"

namespace tessarim::bench {
namespace {

double milliseconds_of(const std::function<void()>& work) {
    const auto start = std::chrono::steady_clock::now();
    work();
    return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start)
        .count();
}

double resident_megabytes() {
    double size = 0;
    double resident = 0;
    std::ifstream("/proc/self/statm") >> size >> resident;
    return resident * static_cast<double>(sysconf(_SC_PAGESIZE)) / (1 << 20);
}

/// Owns every card, and saves as a real game does.
struct Collector : test::Player {
    Collector() {
        disk.really_syncs = true;
        save.edit([](SaveFile& file) {
            for (const CardNumber card : CardNumber::all())
                file.guarded_write(entry::count(card), 9);
            file.guarded_write(entry::level(Level(Level::last)), 1);
        });
    }

    /// Up to the moment when the result is on the screen.
    double milliseconds_of_click(ObjectId button) {
        return milliseconds_of([&] {
            click(button);
            driver().render();
        });
    }
};

void measure_frames(Report& report) {
    Collector player;
    double longest = 0;
    for (player.options.seed = 1; player.options.seed <= 50; ++player.options.seed) {
        player.save.set_deck({111, 113, 115, 117, 119});
        player.start();
        player.start_level(Level(Level::last));
        while (!player.sees(result_controller)) {
            // The three frames of the player's drag count as one.
            const auto move = player.has_turn() ? std::optional(player.best_move()) : std::nullopt;
            longest = std::max(longest,
                               milliseconds_of([&] { move ? player.play(*move) : player.wait(); }));
        }
    }
    report.add("longest frame of 50 matches against the strongest computer", longest, "ms",
               "under 8", longest < 8);
}

void measure_page_turns(Report& report) {
    for (const auto& [name, button, pages] :
         {std::tuple{"shop", obj_shop, 14}, {"deck menu", obj_cards, 28}}) {
        Collector player;
        player.start();
        player.milliseconds_of_click(button);
        double slowest = 0;
        for (int page = 1; page < pages; ++page)
            slowest = std::max(slowest, player.milliseconds_of_click(obj_page_right));
        report.add(std::string("slowest page turn in the ") + name + ", drawn in software", slowest,
                   "ms", "under 100", slowest < 100);
    }
}

void measure_art_switch(Report& report) {
    const double decoding_all = milliseconds_of([] {
        for (const auto& file : std::filesystem::directory_iterator(data_folder() / "2023"))
            SDL_FreeSurface(IMG_Load(file.path().c_str()));
    });
    Collector player;
    player.start();
    player.milliseconds_of_click(obj_options);
    player.milliseconds_of_click(obj_hd_but);
    const double to_hd = player.milliseconds_of_click(obj_hd_but);
    report.add("switch to the HD art", to_hd, "ms",
               "under a fifth of the " + std::to_string(std::lround(decoding_all)) +
                   " ms to decode it all",
               to_hd < decoding_all / 5);
}

void measure_growth(Report& report) {
    // By then the texture cache has seen nearly every card.
    constexpr int warm_up = 300;
    Collector player;
    player.save.edit([](SaveFile& file) { save_switch(file, training_switch, true); });
    player.start();
    double warm = 0;
    for (int match = -warm_up; match < 1000; ++match) {
        if (match == 0) warm = resident_megabytes();
        player.start_random_battle();
        player.play_for(Owner::opponent);
        player.driver().render();
        player.wait_for(obj_ok);
        player.click(obj_ok);
        player.driver().take_sounds();
    }
    const double growth = resident_megabytes() - warm;
    report.add("growth of memory over 1,000 matches", growth, "MB",
               "flat: under 5, from " + std::to_string(std::lround(warm)), growth < 5);
}

} // namespace
} // namespace tessarim::bench

int main() {
    using namespace tessarim::bench;
    Report report;
    measure_frames(report);
    measure_page_turns(report);
    measure_art_switch(report);
    measure_growth(report);
    return report.exit_code();
}
