#pragma once

#include "platform/sdl_graphics.h"

namespace tessarim {

/// A window that exists only in memory.
class Offscreen : public SdlGraphics {
public:
    using SdlGraphics::SdlGraphics;
    ~Offscreen() override { renderer_.reset(); }

    Size display_size() const override { return size_; }
    void resize(Size size);

    void draw(const Picture& picture);
    /// Throws if the file cannot be written.
    void save_png(const Picture& picture, const std::filesystem::path& file);

private:
    Size size_ = logical_screen.size();
    Sdl<SDL_Surface> pixels_;
};

} // namespace tessarim
