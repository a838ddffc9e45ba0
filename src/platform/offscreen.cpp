/*
 * Draws pictures with SDL's software renderer into a surface in memory, which can be saved as a
 * PNG. The first draw after a resize makes both anew.
 */
#include "platform/offscreen.h"

#include <SDL.h>
#include <SDL_image.h>

namespace tessarim {

void Offscreen::resize(Size size) {
    // The renderer draws into these pixels, so it has to go before them.
    renderer_.reset();
    pixels_.reset();
    size_ = size;
}

void Offscreen::draw(const Picture& picture) {
    if (!renderer_) {
        pixels_ = owned(
            SDL_CreateRGBSurfaceWithFormat(0, static_cast<int>(size_.w), static_cast<int>(size_.h),
                                           32, SDL_PIXELFORMAT_RGB888),
            "make a surface");
        renderer_.emplace([this] { return SDL_CreateSoftwareRenderer(pixels_.get()); }, fonts(),
                          data_folder_);
    }
    renderer_->draw(picture);
}

void Offscreen::save_png(const Picture& picture, const std::filesystem::path& file) {
    draw(picture);
    if (IMG_SavePNG(pixels_.get(), file.c_str()) != 0) throw sdl_error("write " + file.string());
}

} // namespace tessarim
