#pragma once

#include "platform/sdl_graphics.h"
#include "runtime/runtime.h"

union SDL_Event;

namespace tessarim {

/// The game's real window, with its pointer and keyboard.
class Window : public SdlGraphics {
public:
    /// Opens nothing yet, but begins to look for the fonts.
    Window(std::filesystem::path data_folder, std::span<const std::string_view> font_faces,
           bool fullscreen);
    ~Window() override;

    /// Opens the window, which stays hidden until the first show(). Throws if there is no display.
    void open();
    /// Makes ready to draw into the window, which takes long. Meanwhile another thread may set a
    /// game up with the window as its graphics, and prepare() its first picture: until the first
    /// show() those touch nothing that this does.
    void make_ready();
    /// Decodes the images of the first picture and renders its texts, before show() draws it.
    void prepare(const Picture& first);

    Size display_size() const override {
        if (!renderer_) return logical_screen.size();
        return renderer_->output_size().value_or(logical_screen.size());
    }

    /// Passes what the player did on to the runtime. False once the window was closed.
    bool read_input(Runtime& runtime);
    /// Does nothing if the window already shows this picture.
    void show(Picture picture);

private:
    SDL_Renderer* appear();
    void handle(const SDL_Event& event, Runtime& runtime);
    void follow_text_entry(const Runtime& runtime);
    /// More than 1 on a high-density display.
    double pixels_per_point() const;

    bool fullscreen_;
    Sdl<SDL_Window> window_;
    /// Made by open(), and handed to the renderer when the window appears.
    Sdl<SDL_Renderer> unshown_;
    Decoding icon_;
    std::optional<Picture> shown_;
    Size shown_size_;
};

} // namespace tessarim
