#pragma once

#include <filesystem>

#include "painter/drawing/canvas.h"

namespace tessarim::painter {

/// Writes a JPEG if the file's name ends in ".jpg", and otherwise a PNG. Throws on failure.
void write_image(const Canvas& picture, const std::filesystem::path& file);

} // namespace tessarim::painter
