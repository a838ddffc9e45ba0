#pragma once

#include "rules/board.h"
#include "runtime/geometry.h"

// Places that several screens share. A card's place is its top-left corner.

namespace tessarim {

constexpr Size card_size{164, 213};
constexpr double screen_middle = logical_screen.w / 2;

constexpr Point board_place{376, 40};

constexpr Point field_point(Field field) {
    return {388.0 + 168 * (field.offset() % 3), 52.0 + 217 * (field.offset() / 3)};
}

/// The field on which a card that is released at `card` lands; none left of the board.
constexpr std::optional<Field> target_field(Point card) {
    if (card.x <= 299) return std::nullopt;
    const int row = card.y < 170 ? 0 : card.y < 350 ? 1 : 2;
    const int column = card.x < 500 ? 0 : card.x < 650 ? 1 : 2;
    return Field(3 * row + column + 1);
}

/// Cards left of this are in the player's hand.
constexpr double hand_edge = 300;

constexpr Point turn_arrow_place(Owner side) {
    return {side == Owner::player ? 32.0 : 1100.0, 25};
}

/// The row of five cards on the result and reward screens; `place` counts from 0.
constexpr Point row_place(int place) {
    return {156.0 + 200 * place, 269};
}

constexpr Point single_card_place = row_place(2);
constexpr Point ok_place{556, 649};
constexpr Point title_place{537, 14};
constexpr Point back_place{24, 632};

/// Drawing order, from back to front. A held card moves in front of them all.
namespace depth_of {
constexpr double panels = 20;
constexpr double ornaments = 10;
constexpr double buttons = 5;
constexpr double faded_cards = 1;
constexpr double cards = 0;
constexpr double flips = -2;
constexpr double labels = -3;
constexpr double moving_card = -5;
constexpr double banners = -8;
} // namespace depth_of

} // namespace tessarim
