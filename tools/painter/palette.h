/*
 * Names the colours that the painting code shares, written as 0xRRGGBB, so that a change here
 * recolours whatever uses the name.
 */
#pragma once

#include "painter/drawing/colour.h"

namespace tessarim::painter {

constexpr Colour ink = rgb(0x120d16);
// Mixed at 0.7 into a setting's wall colour for the dark ground of the mosaic portraits and their
// name ribbons.
constexpr Colour night = rgb(0x0d1330);
constexpr Colour white = rgb(0xffffff);
constexpr Colour ivory = rgb(0xfff6dc);

constexpr Colour clay = rgb(0xa8957c);
constexpr Colour bronze = rgb(0xcd8146);
constexpr Colour silver = rgb(0xcbd5e0);
constexpr Colour gold = rgb(0xf0b93c);
constexpr Colour pale_gold = rgb(0xffe9a0);
constexpr Colour old_gold = rgb(0xa9752a);
constexpr Colour slate = rgb(0x4b566b);

constexpr Colour lapis = rgb(0x1d4299);
constexpr Colour crimson = rgb(0x9b1b2a);
constexpr Colour ruby = rgb(0xe62e4d);
constexpr Colour emerald = rgb(0x1fa866);
constexpr Colour turquoise = rgb(0x35d0c8);
constexpr Colour amethyst = rgb(0x9b5ce6);
constexpr Colour plum = rgb(0x3d1763);

} // namespace tessarim::painter
