#pragma once

#include "game/globals.h"
#include "lang/strings.h"

namespace tessarim {

/// The texts for `lang`. A code that names none of the other seven languages gives English.
Strings load_language(const Settings& settings);

/// Whether `code` names one of the eight languages.
bool is_language(std::string_view code);

/// The code after `lang`, going round all eight languages.
std::string next_language(std::string_view lang);

} // namespace tessarim
