#pragma once

#include <filesystem>
#include <future>
#include <vector>

#include "platform/sdl.h"
#include "runtime/picture.h"

namespace tessarim {

/// The pixels of an image once they are decoded; null if none of its files could be.
using Decoding = std::future<Sdl<SDL_Surface>>;

/// Decodes the first of the PNG or JPEG files that it can, on a thread of its own, at its size
/// divided by `shrink`, which is 1, 2 or 4.
Decoding start_decoding(std::filesystem::path folder, std::vector<ImageFile> files, int shrink);

} // namespace tessarim
