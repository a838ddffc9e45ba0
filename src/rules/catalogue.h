#pragma once

#include "rules/card.h"

namespace tessarim {

/// The fixed data of the 140 cards.
struct Catalogue {
    Table<CardIndex, Element> card_el;
    Table<CardIndex, std::int8_t> mass_1; ///< top
    Table<CardIndex, std::int8_t> mass_2; ///< left
    Table<CardIndex, std::int8_t> mass_3; ///< right
    Table<CardIndex, std::int8_t> mass_4; ///< bottom

    constexpr Sides sides(CardIndex card) const {
        return {{mass_1[card], mass_2[card], mass_3[card], mass_4[card]}};
    }

    constexpr void set_sides(CardIndex card, Sides sides) {
        mass_1[card] = sides.values[0];
        mass_2[card] = sides.values[1];
        mass_3[card] = sides.values[2];
        mass_4[card] = sides.values[3];
    }

    constexpr bool operator==(const Catalogue&) const = default;
};

extern const Catalogue catalogue;

/// The sum of the sides of a deck's cards.
int power_of(const Deck& deck);

} // namespace tessarim
