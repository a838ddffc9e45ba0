#pragma once

#include "game/context.h"

// What the tutorial shows beside its text. Each is drawn around the middle of `area`.

namespace tessarim {

void draw_guide(Canvas& canvas, const Context& game, Rect area);
void draw_compass(Canvas& canvas, const Context& game, Rect area);
void draw_capture_example(Canvas& canvas, const Context& game, Rect area);
void draw_same_example(Canvas& canvas, const Context& game, Rect area);
void draw_plus_example(Canvas& canvas, const Context& game, Rect area);
void draw_elements(Canvas& canvas, const Context& game, Rect area);
void draw_spoils(Canvas& canvas, const Context& game, Rect area);

} // namespace tessarim
