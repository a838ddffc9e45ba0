/*
 * Keeps the player's choices as plain entries of the save file. Reads fall back on what the
 * caller's settings hold, or on hd for the art, so a missing entry changes nothing. Writes reach
 * the disk only when the caller closes the file.
 */
#include "save/options.h"

#include <charconv>

namespace tessarim {
namespace {

constexpr const char* section = "settings";

/// 0 is off and any other number on; what is no number counts as not there.
std::optional<bool> read_flag(const SaveFile& file, const char* key) {
    const std::string text = file.plain().read(section, key).value_or("");
    double number = 0;
    // Only the start of the text must be a number: 0.5 and 1x are on, while an empty text or a
    // word like yes counts as not there.
    if (std::from_chars(text.data(), text.data() + text.size(), number).ec != std::errc())
        return std::nullopt;
    return number != 0;
}

void write_flag(SaveFile& file, const char* key, bool on) {
    file.plain().write(section, key, on ? "1" : "0");
}

} // namespace

void load_options(const SaveFile& file, Settings& settings) {
    for (const auto& [key, value] : {training_switch, sounds_switch, music_switch}) {
        settings.*value = read_flag(file, key).value_or(settings.*value);
    }
    settings.lang = file.plain().read(section, "lang").value_or(settings.lang);
}

void save_switch(SaveFile& file, const Switch& which, bool on) {
    write_flag(file, which.key, on);
}

void save_language(SaveFile& file, const std::string& lang) {
    file.plain().write(section, "lang", lang);
}

ArtSet art_setting(const SaveFile& file) {
    return read_flag(file, "hd").value_or(true) ? ArtSet::hd : ArtSet::classic;
}

ArtSet flip_art_setting(SaveFile& file) {
    // With no entry the art is hd, so the first flip writes 0 and gives classic.
    write_flag(file, "hd", art_setting(file) == ArtSet::classic);
    return art_setting(file);
}

} // namespace tessarim
