#pragma once

#include "support/player.h"

namespace tessarim::test {

/// Presses, drags, answers and resizes at random, with enough aim to get everywhere.
class Monkey {
public:
    /// The player must be on the main menu.
    Monkey(Player& player, std::uint64_t seed)
        : player_(player), random_(seed), exit_area_(player.find(obj_exit).bounds()) {}

    /// Does one thing, and returns how many frames that took. It never leaves the game.
    int act();
    /// Gets back to the main menu as a person would. Throws if the screen cannot be left.
    /// `time_passes` is told of the frames spent waiting, so that a server's clock can keep up.
    void find_main_menu(const std::function<void(int)>& time_passes = [](int) {});

private:
    Point any_point();
    Point any_target();
    void answer();

    Player& player_;
    Random random_;
    Rect exit_area_;
};

} // namespace tessarim::test
