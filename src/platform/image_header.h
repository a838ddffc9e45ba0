#pragma once

#include <filesystem>
#include <optional>

#include "runtime/geometry.h"

namespace tessarim {

/// The size of a PNG or JPEG file from its first bytes, which is far quicker than decoding it.
std::optional<Size> read_image_size(const std::filesystem::path& path);

} // namespace tessarim
