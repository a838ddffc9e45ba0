#pragma once

#include <string>

#include "game/globals.h"
#include "game/member.h"
#include "game/sprites.h"
#include "save/save_file.h"

// The player's choices on the options screen. They have no guards.

namespace tessarim {

/// A choice between on and off.
struct Switch {
    const char* key;
    Member<Settings, bool> value;
};

constexpr Switch training_switch{"training", &Settings::training_on};
constexpr Switch sounds_switch{"sounds", &Settings::sounds_on};
constexpr Switch music_switch{"music", &Settings::music_on};

/// Overrides those of the settings that the player has chosen.
void load_options(const SaveFile& file, Settings& settings);
void save_switch(SaveFile& file, const Switch& which, bool on);
void save_language(SaveFile& file, const std::string& lang);

ArtSet art_setting(const SaveFile& file);
/// Returns the set that is now in force.
ArtSet flip_art_setting(SaveFile& file);

} // namespace tessarim
