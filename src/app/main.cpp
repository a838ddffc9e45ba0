/*
 * Parses the command line, then runs the game until it asks to exit or the window stops giving
 * input. The game is set up on a second thread while this one readies the window, and the two meet
 * before the first picture is shown. After that each pass reads input, runs the frames that are
 * due and draws once.
 */
#include <future>
#include <iostream>
#include <memory>
#include <optional>

#include "app/fatal_error.h"
#include "app/frame_clock.h"
#include "app/game.h"
#include "game/sounds.h"
#include "platform/curl_http.h"
#include "platform/mixer.h"
#include "platform/system.h"
#include "platform/window.h"

namespace tessarim {
namespace {

void play(const Options& options) {
    // The game refers to these four objects, so they are declared first and destroyed after it.
    Mixer mixer(data_folder(), sound::all);
    Window window(data_folder(), face::all, options.fullscreen);
    CurlHttp http;
    Disk disk;
    window.open();
    // Making ready to draw keeps this thread busy for longer than setting the game up and preparing
    // its first picture take.
    std::future<std::unique_ptr<Game>> setting_up = std::async(std::launch::async, [&] {
        auto game = std::make_unique<Game>(options, Services{window, mixer, http}, disk);
        window.prepare(game->runtime().draw());
        return game;
    });
    window.make_ready();
    // Waits for the other thread and rethrows here whatever the setup threw, so that main can
    // report it.
    const std::unique_ptr<Game> game = setting_up.get();
    Runtime& runtime = game->runtime();

    window.show(runtime.draw());
    mixer.open_device();

    FrameClock clock;
    while (!game->context().exit_requested) {
        const int frames = clock.wait();
        if (!window.read_input(runtime)) break;
        game->follow_display();
        // Game time follows the clock, not the drawing: with 3 frames due, three are run and one
        // picture is shown.
        for (int frame = 0; frame < frames; ++frame) runtime.run_frame();
        window.show(runtime.draw());
    }
    game->close();
}

} // namespace
} // namespace tessarim

int main(int argc, char** argv) {
    std::optional<tessarim::Options> options;
    try {
        options = tessarim::parse_options(argc, argv, "Tessarim, a card battle on nine fields.");
    } catch (const std::exception& error) {
        std::cerr << "tessarim: " << error.what() << '\n';
        return 1;
    }
    // Nothing to run, because --help or --version has been answered; that counts as success.
    if (!options) return 0;

    try {
        tessarim::play(*options);
        return 0;
    } catch (const std::exception& error) {
        tessarim::report_fatal_error(error.what());
        return 1;
    }
}
