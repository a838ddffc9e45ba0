#pragma once

#include "game/context.h"
#include "online/visit.h"

namespace tessarim {

/// The panel of the lobby's hint, which also tells why the server cannot be reached.
constexpr Rect hint_panel{24, 16, 356, 206};

/// Fills the lobby's room.
void furnish_lobby(Context& game, Visit& visit);

} // namespace tessarim
