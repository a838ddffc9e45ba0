#pragma once

#include "game/context.h"

namespace tessarim {

/// Makes one of the reward draws that the player is owed, and replaces the main menu by the
/// reward screen. False if none is owed or it could not be saved, in which case it stays owed.
bool make_owed_draw(Context& game);

} // namespace tessarim
