#pragma once

#include "rules/card.h"
#include "runtime/geometry.h"

// The geometry of the deck menu: the collection strip above, the five slots below.

namespace tessarim {

constexpr double strip_y = 120;
/// A card whose y is less than this belongs to the strip.
constexpr double slot_area_y = 360;

constexpr Point slot_place(DeckSlot slot) {
    return {55.0 + 210 * slot.offset(), 495};
}

/// Whether a card at this x is over the slot. Neighbouring bands share the fractions between them.
constexpr bool is_in_band(DeckSlot slot, double x) {
    constexpr double band_ends[] = {145, 345, 565, 785};
    const bool after_start =
        slot.value() == DeckSlot::first || x > band_ends[slot.offset() - 1] - 1;
    const bool before_end = slot.value() == DeckSlot::last || x < band_ends[slot.offset()];
    return after_start && before_end;
}

} // namespace tessarim
