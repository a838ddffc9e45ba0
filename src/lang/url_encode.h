#pragma once

#include <string>
#include <string_view>

namespace tessarim {

/// Escapes typed text for the query of a request. A character up to 255 becomes the one escape of
/// its code, as in ISO 8859-1; a higher one becomes the escapes of its UTF-8 bytes.
std::string url_encode(std::string_view text);

} // namespace tessarim
