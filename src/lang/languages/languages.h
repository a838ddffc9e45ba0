#pragma once

#include "lang/strings.h"

namespace tessarim {

/// The name by which the tutorial calls the game.
enum class Title { tessarim, halvane };

inline std::string latin_name(Title title) {
    return title == Title::tessarim ? "Tessarim" : "Halvane";
}

Strings english(Title title);
Strings russian(Title title);
Strings french(Title title);
Strings german(Title title);
Strings japanese(Title title);
Strings korean(Title title);
Strings spanish(Title title);
Strings italian(Title title);

} // namespace tessarim
