/*
 * Fixes the measures that both kinds of card face share, with the origin in the top left corner,
 * so that values, level and badge sit in the same places in each.
 */
#pragma once

#include <string>

#include "painter/drawing/geometry.h"
#include "rules/card.h"

namespace tessarim::painter {

/// Whose card it is; the number ends the name of the face's file.
enum class Owner { red, blue };

constexpr Size card_size{164, 213};
constexpr Box card_box{0, 0, card_size.w, card_size.h};
constexpr Point card_centre = card_box.centre();

constexpr Point badge_centre{28, 28};
constexpr double badge_size = 44;
constexpr Point level_centre{20, 193};

struct ValuePlace {
    Side side;
    Point centre;
};

constexpr ValuePlace value_places[] = {
    {Side::top, {card_centre.x, 25}},
    {Side::left, {18, card_centre.y}},
    {Side::right, {card_size.w - 18, card_centre.y}},
    {Side::bottom, {card_centre.x, card_size.h - 25}},
};

inline std::string value_text(int value) {
    // The value must lie between 0 and 11: 9 gives "9", 10 gives "A" and 11 gives "B".
    return {"0123456789AB"[value]};
}

} // namespace tessarim::painter
