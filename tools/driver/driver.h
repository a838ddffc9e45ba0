#pragma once

#include "app/game.h"
#include "platform/curl_http.h"
#include "platform/offscreen.h"

namespace tessarim {

/// The game's limit, which the driver counts in its frames too: it runs them only when told, so a
/// reply that came while it paused is read in the frames that follow.
constexpr RequestLimit driver_request_limit{
    .polls = static_cast<int>(RequestLimit{}.real_time.count() * frames_per_second / 1000)};

/// The real game with no window and no clock. It can do only what a player can.
class Driver {
public:
    Driver(const Options& options, Http& http, Disk& disk);

    void move(Point to) { game_.runtime().pointer.move(to); }
    void press() { game_.runtime().pointer.press(); }
    void release() { game_.runtime().pointer.release(); }
    /// Stops early if the player leaves the game.
    void frames(std::int64_t count);
    /// "yes", "no", or the text to enter. Throws if no dialog can take that answer.
    void answer(const std::string& answer);
    void resize(Size window);
    /// As the player closes the window.
    void close() { game_.close(); }

    /// Draws the window's pixels, as a real one would after a frame.
    void render() { screen_.draw(picture()); }
    void shot(const std::filesystem::path& file) { screen_.save_png(picture(), file); }

    const Context& game() const { return game_.context(); }
    Picture picture() const { return game().runtime.draw(); }
    std::vector<DrawnText> texts() const;
    /// The sounds played since the last call.
    std::vector<Sound> take_sounds();

private:
    struct Listener : Audio {
        void play(Sound sound, int) override { heard.push_back(sound); }
        void set_music(std::optional<Sound>) override {}

        std::vector<Sound> heard;
    };

    Offscreen screen_;
    Listener listener_;
    Game game_;
};

} // namespace tessarim
