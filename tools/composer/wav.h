#pragma once

#include <filesystem>

#include "sound.h"

namespace tessarim::composer {

/// Writes a 16-bit stereo WAV file and makes its folder. A failure throws an error that names it.
void write_wav(const std::filesystem::path& path, const Sound& sound);

} // namespace tessarim::composer
