#pragma once

#include "game/globals.h"
#include "lang/strings.h"

namespace tessarim {

/// The texts for `lang`. A code that names none of the other seven languages gives English.
Strings load_language(const Settings& settings);

/// Whether `code` names one of the eight languages.
bool is_language(std::string_view code);
/// The eight codes for people to read: "en, ru, fr, de, ja, ko, es or it".
std::string language_codes();

/// The code after `lang`, going round all eight languages.
std::string next_language(std::string_view lang);

} // namespace tessarim
