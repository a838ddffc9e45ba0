/*
 * Frees what the Sdl pointers own and words SDL's failures.
 */
#include "platform/sdl.h"

#include <SDL.h>

namespace tessarim {

void SdlDeleter::operator()(SDL_Renderer* renderer) const {
    SDL_DestroyRenderer(renderer);
}

void SdlDeleter::operator()(SDL_Surface* surface) const {
    SDL_FreeSurface(surface);
}

void SdlDeleter::operator()(SDL_Texture* texture) const {
    SDL_DestroyTexture(texture);
}

void SdlDeleter::operator()(SDL_Window* window) const {
    SDL_DestroyWindow(window);
}

// SDL_GetError tells the calling thread's latest error, so call this before another SDL call can
// replace it.
std::runtime_error sdl_error(const std::string& attempt) {
    return std::runtime_error("cannot " + attempt + ": " + SDL_GetError());
}

} // namespace tessarim
