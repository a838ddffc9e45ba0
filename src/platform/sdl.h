#pragma once

#include <memory>
#include <stdexcept>
#include <string>

struct SDL_Renderer;
struct SDL_Surface;
struct SDL_Texture;
struct SDL_Window;

namespace tessarim {

struct SdlDeleter {
    void operator()(SDL_Renderer* renderer) const;
    void operator()(SDL_Surface* surface) const;
    void operator()(SDL_Texture* texture) const;
    void operator()(SDL_Window* window) const;
};

template <class Resource>
using Sdl = std::unique_ptr<Resource, SdlDeleter>;

/// "cannot <attempt>: <SDL's reason>"
std::runtime_error sdl_error(const std::string& attempt);

/// Takes over what SDL has made, or throws if it made nothing.
template <class Resource>
Sdl<Resource> owned(Resource* resource, const char* attempt) {
    if (!resource) throw sdl_error(attempt);
    return Sdl<Resource>(resource);
}

} // namespace tessarim
