#pragma once

#include "game/context.h"

// Each of these fills the room that has just been entered.

namespace tessarim {

void furnish_main_menu(Context& game);
void furnish_options(Context& game);
void furnish_tutorial(Context& game);
void furnish_deck_menu(Context& game);
void furnish_shop(Context& game);
void furnish_level_select(Context& game);
void furnish_challenge(Context& game);

} // namespace tessarim
