/*
 * Carries out the driver's commands on a game that is given an offscreen screen and a listener in
 * place of real devices. The game is built over both, so they must be constructed before it.
 */
#include "driver/driver.h"

#include <utility>

#include "platform/system.h"

namespace tessarim {

Driver::Driver(const Options& options, Http& http, Disk& disk)
    : screen_(data_folder(), face::all), game_(options, {screen_, listener_, http}, disk) {}

void Driver::frames(std::int64_t count) {
    while (count-- > 0 && !game().exit_requested) game_.runtime().run_frame();
}

// Only text other than yes and no is typed into the dialog, and a question rejects such text
// before anything changes. Everything but "no" then counts as acceptance.
void Driver::answer(const std::string& answer) {
    Dialogs& dialogs = game_.runtime().dialogs;
    if (!dialogs.current()) throw std::runtime_error("no dialog is open");
    if (answer != "yes" && answer != "no") {
        if (dialogs.current()->kind == Dialog::Kind::question)
            throw std::runtime_error("the answer must be yes or no");
        dialogs.type(answer);
    }
    dialogs.answer(answer != "no");
    dialogs.deliver();
}

void Driver::resize(Size window) {
    screen_.resize(window);
    game_.follow_display();
}

std::vector<DrawnText> Driver::texts() const {
    std::vector<DrawnText> texts;
    for (const auto& item : picture().items) {
        if (const auto* text = std::get_if<DrawnText>(&item)) texts.push_back(*text);
    }
    return texts;
}

// Leaves the list empty, so each sound is handed out once.
std::vector<Sound> Driver::take_sounds() {
    return std::exchange(listener_.heard, {});
}

} // namespace tessarim
