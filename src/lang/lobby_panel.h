#pragma once

#include "game/context.h"

namespace tessarim {

/// The room that the chat and the announcement have, for whoever breaks them into lines.
constexpr Rect chat_area{50, 310, 820, 275};
constexpr Rect announcement_area{950, 310, 280, 275};

/// The player's power, the status, the chat and the announcement.
void draw_lobby_panel(Canvas& canvas, const Context& game);

} // namespace tessarim
