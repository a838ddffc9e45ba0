#pragma once

#include "game/globals.h"
#include "rules/catalogue.h"

// The element step for the opponent's hand, on the match controller's own copy of the catalogue.
// A card that stands in several hand slots is changed once.

namespace tessarim {

/// Gives every card still in the hand the sides that it would have on the field.
void inc_elem(Catalogue& copy, const MatchGlobals& match, Field field);

/// Takes that step back, and leaves in field_draw the mark of the slot that is placed there.
/// It must run before that slot gets its played mark.
void dec_elem(Catalogue& copy, MatchGlobals& match, Field field, std::optional<HandSlot> placed);

} // namespace tessarim
