/*
 * Drives the game with random input and can then bring it back to the main menu. Targets come from
 * the instances now in the world, and points inside the exit button's area are drawn again, so no
 * press is aimed there. A press may be left without its release from one act to the next.
 */
#include "support/monkey.h"

#include "driver/commands.h"

namespace tessarim::test {

int Monkey::act() {
    Driver& driver = player_.driver();
    // Without a dialog, 45 rolls in 100 click, 40 drag, 13 only press or only release, and 2
    // resize. With one, rolls up to 60 answer it, 61 to 85 drag, and the rest are as before.
    const int roll = random_.roll(1, 100);
    if (!player_.dialog().empty() && roll <= 60) {
        answer();
    } else if (roll <= 45) {
        driver.move(any_target());
        driver.press();
        driver.release();
    } else if (roll <= 85) {
        const auto cards = player_.blue_cards();
        driver.move(cards.empty() ? any_target() : random_.choose(cards)->bounds().centre());
        driver.press();
        driver.move(any_point());
        driver.release();
    } else if (roll <= 98) {
        driver.move(any_target());
        random_.chance(50) ? driver.press() : driver.release();
    } else {
        driver.resize({static_cast<double>(random_.roll(200, 4000)),
                       static_cast<double>(random_.roll(150, 2200))});
    }

    const int frames = random_.chance(85) ? random_.roll(1, 6) : random_.roll(20, 90);
    driver.frames(frames);
    return frames;
}

Point Monkey::any_point() {
    for (;;) {
        const Point point{random_.roll(-200, 2760) / 2.0, random_.roll(-100, 1540) / 2.0};
        if (!exit_area_.contains(point)) return point;
    }
}

Point Monkey::any_target() {
    const Point point = random_.choose(player_.game().world().all())->bounds().centre();
    return random_.chance(15) || exit_area_.contains(point) ? any_point() : point;
}

void Monkey::answer() {
    // A dialog must be open, which act() has checked. Dialogs that take no text get one of the
    // first two answers.
    const bool takes_text = player_.game().runtime.dialogs.current()->kind == Dialog::Kind::text;
    const std::array<const char*, 6> answers{
        "yes", "no", "12345", "é#Привет こんにちは 안녕", "\xff\x01&=%", ""};
    player_.driver().answer(answers[random_.roll(0, takes_text ? 5 : 1)]);
}

void Monkey::find_main_menu(const std::function<void(int)>& time_passes) {
    // act() may have left the button down.
    player_.driver().release();
    player_.wait(200);
    // Dialogs come first, then buttons that lead back. A match under way is played to its end, and
    // a won card is picked, since those screens offer neither button.
    for (int tries = 0; tries < 1000; ++tries) {
        if (!player_.dialog().empty()) {
            player_.answer("no");
        } else if (player_.sees(menu_controller)) {
            return;
        } else if (player_.sees(obj_ok) || player_.sees(obj_back_b)) {
            player_.click(player_.sees(obj_ok) ? obj_ok : obj_back_b);
        } else if (player_.has_turn()) {
            player_.play(player_.worst_move());
        } else {
            if (player_.sees(win_card_controller))
                player_.click(player_.blue_cards().at(0)->bounds().centre());
            player_.wait(30);
            time_passes(30);
        }
    }
    player_.driver().take_sounds();
    throw std::runtime_error("cannot leave this screen: " + run_command(player_.driver(), "state"));
}

} // namespace tessarim::test
