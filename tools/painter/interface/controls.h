#pragma once

#include "painter/drawing/fonts.h"

namespace tessarim::painter {

// What the player can press.

enum class Direction { left, right };
enum class LevelState { open, cleared, locked };

void paint_button(Canvas& canvas, Colour field, Colour metal);
/// A button with a gem in each corner.
void paint_jewelled_button(Canvas& canvas, Colour field, Colour metal, Colour gems);
void paint_exit(Canvas& canvas);
void paint_page_arrow(Canvas& canvas, Direction direction);
void paint_page_cell(Canvas& canvas, Colour colour);
void paint_switch(Canvas& canvas, bool on);
void paint_hd(Canvas& canvas, const Fonts& fonts);
void paint_level_tile(Canvas& canvas, LevelState state);

} // namespace tessarim::painter
