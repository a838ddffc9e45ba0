#pragma once

#include "painter/drawing/fonts.h"

namespace tessarim::painter {

// What lies behind text and cards, and cannot be pressed.

void paint_score_plate(Canvas& canvas, Colour field);
void paint_title(Canvas& canvas);
void paint_notice(Canvas& canvas);
void paint_banner(Canvas& canvas, Colour field, Colour metal);
/// The banner that announces a bonus capture by its name.
void paint_named_banner(Canvas& canvas, const Fonts& fonts, const std::string& name, Colour field);

/// These two join their own copies to the left and right without a seam.
void paint_menu_lines(Canvas& canvas);
void paint_strip(Canvas& canvas);
/// A frame of nine slices whose edge pieces repeat and whose centre stretches.
void paint_panel(Canvas& canvas);

} // namespace tessarim::painter
