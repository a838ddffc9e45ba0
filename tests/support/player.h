#pragma once

#include "driver/driver.h"
#include "rules/position.h"
#include "support/fakes.h"
#include "support/save_folder.h"

namespace tessarim::test {

/// A person at the game: looks at the screen and uses the pointer, through the driver alone.
/// What it cannot find or do, it throws.
class Player {
public:
    SaveFolder save;
    FakeHttp http;
    FailingDisk disk;
    Options options{save.path(), "en", "http://server", 1};

    /// Starts the game. One that is running is dropped on the spot, as by a kill.
    void start() { start_with(http); }
    void start_with(Http& network);
    void kill() { driver_.reset(); }
    /// Closes the game as a player does, with the window.
    void close() {
        driver_->close();
        kill();
    }

    Driver& driver() const { return *driver_; }
    const Context& game() const { return driver_->game(); }
    const MatchGlobals& match() const { return game().match; }
    RoomId room() const { return game().runtime.rooms.current(); }

    bool sees(ObjectId object) const { return game().world().exists(object); }
    bool reads(std::string_view part_of_a_text) const;
    const Instance& find(ObjectId object) const;
    /// The active player cards.
    std::vector<const Instance*> blue_cards() const;
    /// The text of the open dialog; empty if there is none.
    std::string dialog() const;
    void answer(const std::string& answer);

    void wait(int frames = 1) { driver_->frames(frames); }
    void wait_until(const std::function<bool()>& condition, int most_frames = 2000);
    void wait_for(ObjectId object) {
        wait_until([&] { return sees(object); });
    }

    void click(Point point);
    void click(ObjectId object) { click(find(object).bounds().centre()); }
    /// Takes up a card and lets it go with its corner at `corner`, all within one frame.
    void drag(const Instance& card, Point corner);
    void turn_to_page(int page, int pages);

    void start_level(Level level);
    void start_random_battle();
    void start_challenge_step();

    bool has_turn() const {
        return game().screen.game_begin && match().position.side == Owner::player;
    }
    Position position() const;
    void play(Move move);
    Move best_move();
    /// The move that leaves the most to be captured.
    Move worst_move() const;
    /// Plays until the board is full, as well or as badly as it can.
    void play_for(Owner winner);

private:
    std::unique_ptr<Driver> driver_;
    Random random_{7};
};

} // namespace tessarim::test
