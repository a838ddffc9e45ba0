#pragma once

#include <string>
#include <string_view>

namespace tessarim::protocol {

/// In characters, like every length of a text here.
constexpr std::size_t max_chat_length = 120;

/// One line of valid UTF-8 that cannot pass for several. Control characters are dropped, a run of
/// blanks is cut to one, and '#', which breaks a line in the game, becomes its full-width twin.
std::string clean_text(std::string_view text, std::size_t max_length);

/// Makes typed UTF-8 ready for url_encode, which writes a character up to 255 as one byte and a
/// higher one as UTF-8. The bytes of "ß«" would so read as a single character; a control character
/// between the two keeps them apart, and decode_chat drops it. Empty if there is nothing to say.
std::string prepare_chat(std::string_view typed);
/// The clean text behind the bytes that url_encode escaped.
std::string decode_chat(std::string_view bytes);

/// A typed room name without its blanks, in upper case, and with full-width forms made ASCII.
std::string normal_room_name(std::string_view typed);

/// In ASCII, whatever the locale.
constexpr bool is_letter_or_digit(char c) {
    return (c >= '0' && c <= '9') || (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z');
}

} // namespace tessarim::protocol
