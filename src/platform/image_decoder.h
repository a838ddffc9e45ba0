#pragma once

#include <filesystem>

#include "platform/sdl.h"

namespace tessarim {

/// Decodes a PNG or JPEG file at its size divided by `shrink`, which is 1, 2 or 4. Null if the
/// file is missing or broken.
Sdl<SDL_Surface> decode_image(const std::filesystem::path& path, int shrink);

} // namespace tessarim
