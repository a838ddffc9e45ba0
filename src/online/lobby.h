#pragma once

#include "game/context.h"
#include "online/visit.h"

namespace tessarim {

/// Fills the lobby's room.
void furnish_lobby(Context& game, Visit& visit);

} // namespace tessarim
