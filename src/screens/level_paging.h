#pragma once

#include "game/context.h"

// The level select's twelve pages lie side by side, one for each rival.

namespace tessarim {

constexpr double level_page_width = logical_screen.w;
/// How far the page indicator moves for each page.
constexpr double level_indicator_pitch = 67;

/// The five level objects of a rival's page, then the rival's portrait object.
std::array<ObjectId, levels_per_rival + 1> objects_of_page(Rival rival);

/// Slides the pages from the first to page xcount. The move is added to the present positions, so
/// all pages must be active and stand as laid out for the first.
void move_screen_to_level(Context& game);
/// Leaves the objects of page xcount as the only active ones of all pages.
void hide_levels(Context& game);
void show_levels(Context& game);

} // namespace tessarim
