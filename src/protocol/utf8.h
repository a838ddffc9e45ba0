#pragma once

#include "runtime/text.h"

namespace tessarim::protocol {

/// Reads each well-formed UTF-8 sequence of a character from `least` upwards as that character,
/// and every other byte as Latin-1.
std::u32string decode_utf8(std::string_view bytes, char32_t least = 0);

} // namespace tessarim::protocol
