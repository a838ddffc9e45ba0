#pragma once

#include <string>
#include <string_view>

// The two escapes of a query's values, each with the rules of the value that it carries.

namespace tessarim::protocol {

/// Escapes typed text for the chat. A character up to 255 becomes the one escape of its code, as
/// in ISO 8859-1; a higher one becomes the escapes of its UTF-8 bytes. decode_chat reads it back.
std::string url_encode(std::string_view text);

/// Leaves only the unreserved characters of RFC 3986 as they are, and escapes every other byte.
std::string percent_encoded(std::string_view text);

} // namespace tessarim::protocol
