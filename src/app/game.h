#pragma once

#include "app/options.h"
#include "game/context.h"
#include "lang/strings.h"
#include "online/visit.h"
#include "save/save_store.h"

namespace tessarim {

/// One whole game, wired together and standing on its main menu. It knows no window and no clock.
class Game {
public:
    /// Throws if the save folder cannot be used or a data file is missing.
    Game(const Options& options, Services services, Disk& disk);
    Game(const Game&) = delete;
    Game& operator=(const Game&) = delete;

    Runtime& runtime() { return runtime_; }
    const Context& context() const { return context_; }

    /// Fits the camera to the display if its size has changed.
    void follow_display();
    /// Before the game is closed: stores what it still owes the save file.
    void close();

private:
    void define_objects();
    void define_rooms();
    void define_room(RoomId room, std::function<void(Context&)> furnish);
    void start_up();

    Runtime runtime_;
    SaveStore save_;
    Context context_;
    Strings words_;
    Visit visit_;
    Size fitted_display_;
};

} // namespace tessarim
