#include "platform/window.h"

#include <SDL.h>

#include "platform/image_decoder.h"

namespace tessarim {
namespace {

constexpr SDL_Point smallest_window{480, 270};

void paste(Dialogs& dialogs) {
    const std::unique_ptr<char, decltype(&SDL_free)> text(SDL_GetClipboardText(), SDL_free);
    if (text) dialogs.type(text.get());
}

void handle_key(const SDL_KeyboardEvent& key, Dialogs& dialogs) {
    // While an input method composes, these keys are its own.
    if (!dialogs.current() || !dialogs.current()->composition.empty()) return;
    const SDL_Keycode code = key.keysym.sym;
    if (code == SDLK_BACKSPACE) dialogs.erase_last();
    if (key.repeat) return;
    if (code == SDLK_RETURN || code == SDLK_KP_ENTER) dialogs.answer(true);
    if (code == SDLK_ESCAPE) dialogs.answer(false);
    if (code == SDLK_v && (key.keysym.mod & KMOD_CTRL)) paste(dialogs);
}

/// Without a display SDL falls back on a driver that shows nothing, and the game would seem to
/// hang.
bool has_display() {
    const std::string_view driver = SDL_GetCurrentVideoDriver();
    return SDL_getenv("SDL_VIDEODRIVER") || (driver != "offscreen" && driver != "dummy");
}

/// A window manager makes a window fill the display; where there is none, the window keeps the
/// size that it was made with, while SDL reports the display's. So a window that is to fill the
/// display is made with the display's size and place, and what SDL reports is what it has.
SDL_Rect first_place(bool fullscreen) {
    SDL_Rect display{};
    if (fullscreen && SDL_GetDisplayBounds(0, &display) == 0) return display;
    return {SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, static_cast<int>(logical_screen.w),
            static_cast<int>(logical_screen.h)};
}

} // namespace

Window::Window(std::filesystem::path data_folder, std::span<const std::string_view> font_faces,
               bool fullscreen)
    : SdlGraphics(std::move(data_folder), font_faces), fullscreen_(fullscreen) {}

void Window::open() {
    SDL_SetHint(SDL_HINT_IME_SHOW_UI, "1");
    SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
    SDL_SetHint(SDL_HINT_VIDEO_ALLOW_SCREENSAVER, "1");
    SDL_SetHint(SDL_HINT_VIDEO_X11_NET_WM_BYPASS_COMPOSITOR, "0");
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) throw sdl_error("open a window");
    if (!has_display()) throw std::runtime_error("cannot open a window: there is no display");

    const Uint32 flags = SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI | SDL_WINDOW_HIDDEN |
                         (fullscreen_ ? SDL_WINDOW_FULLSCREEN_DESKTOP : 0);
    const SDL_Rect place = first_place(fullscreen_);
    window_ = owned(SDL_CreateWindow("Tessarim", place.x, place.y, place.w, place.h, flags),
                    "open a window");
}

void Window::make_ready() {
    icon_ = start_decoding(data_folder_, {{"ui/icon.png"}}, 2);
    unshown_ =
        owned(SDL_CreateRenderer(window_.get(), -1, SDL_RENDERER_PRESENTVSYNC), "start drawing");
}

void Window::prepare(const Picture& first) {
    renderer_.emplace([this] { return appear(); }, fonts(), data_folder_);
    renderer_->prepare(first);
}

/// The window stays hidden until there is something to show, so a game that cannot start does not
/// flash one up.
SDL_Renderer* Window::appear() {
    if (const Sdl<SDL_Surface> pixels = icon_.get()) SDL_SetWindowIcon(window_.get(), pixels.get());
    SDL_SetWindowMinimumSize(window_.get(), smallest_window.x, smallest_window.y);
    SDL_ShowWindow(window_.get());
    return unshown_.release();
}

Window::~Window() {
    renderer_.reset();
    unshown_.reset();
    window_.reset();
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
}

bool Window::read_input(Runtime& runtime) {
    follow_text_entry(runtime);
    for (SDL_Event event; SDL_PollEvent(&event);) {
        if (event.type == SDL_QUIT) return false;
        handle(event, runtime);
    }
    return true;
}

void Window::handle(const SDL_Event& event, Runtime& runtime) {
    const auto move_to = [&](int x, int y) {
        const Point pixel =
            Point{static_cast<double>(x), static_cast<double>(y)} * pixels_per_point();
        runtime.pointer.move(runtime.camera.to_logical(pixel, display_size()));
    };
    switch (event.type) {
        case SDL_MOUSEMOTION: move_to(event.motion.x, event.motion.y); break;
        case SDL_MOUSEBUTTONDOWN:
        case SDL_MOUSEBUTTONUP:
            if (event.button.button != SDL_BUTTON_LEFT) break;
            move_to(event.button.x, event.button.y);
            event.button.state == SDL_PRESSED ? runtime.pointer.press() : runtime.pointer.release();
            break;
        case SDL_KEYDOWN: handle_key(event.key, runtime.dialogs); break;
        case SDL_TEXTINPUT: runtime.dialogs.type(event.text.text); break;
        case SDL_TEXTEDITING: runtime.dialogs.compose(event.edit.text); break;
        case SDL_WINDOWEVENT:
            if (event.window.event == SDL_WINDOWEVENT_EXPOSED) shown_.reset();
            break;
        default: break;
    }
}

void Window::follow_text_entry(const Runtime& runtime) {
    const std::optional<Rect> area = runtime.dialogs.entry_area();
    if (area.has_value() == (SDL_IsTextInputActive() == SDL_TRUE)) return;
    if (!area) return SDL_StopTextInput();

    const Point below = runtime.camera.to_pixel({area->x, area->bottom()}, display_size()) *
                        (1 / pixels_per_point());
    SDL_Rect candidates{static_cast<int>(below.x), static_cast<int>(below.y), 1, 1};
    SDL_StartTextInput();
    SDL_SetTextInputRect(&candidates);
}

double Window::pixels_per_point() const {
    int width = 1;
    SDL_GetWindowSize(window_.get(), &width, nullptr);
    return display_size().w / width;
}

void Window::show(Picture picture) {
    if (shown_ == picture && shown_size_ == display_size()) return;
    if (!renderer_) renderer_.emplace([this] { return appear(); }, fonts(), data_folder_);
    renderer_->draw(picture);
    renderer_->present();
    shown_ = std::move(picture);
    shown_size_ = display_size();
}

} // namespace tessarim
