/*
 * Shifts the sides of the opponent's unplayed cards by the effect of one field's element, and back
 * again; both calls need the same field and the same hand to cancel out.
 */
#include "match/element_step.h"

#include <set>

namespace tessarim {
namespace {

void step_hand(Catalogue& copy, const MatchGlobals& match, Field field, int direction) {
    std::set<CardIndex> cards;
    for (const HandEntry entry : match.comp_c) {
        if (entry.in_hand()) cards.insert(*entry.in_hand());
    }
    for (const CardIndex card : cards) {
        const int step = element_step(copy.card_el[card], match.board.field_el[field]);
        copy.set_sides(card, copy.sides(card).raised_by(direction * step));
    }
}

} // namespace

void inc_elem(Catalogue& copy, const MatchGlobals& match, Field field) {
    step_hand(copy, match, field, +1);
}

void dec_elem(Catalogue& copy, MatchGlobals& match, Field field, std::optional<HandSlot> placed) {
    step_hand(copy, match, field, -1);

    const std::optional<CardIndex> card = placed ? match.comp_c[*placed].in_hand() : std::nullopt;
    if (!card) return;
    // The step depends on the elements and not on the sides, so it can still be found after the
    // sides were set back.
    const int step = element_step(copy.card_el[*card], match.board.field_el[field]);
    if (step != 0) match.field_draw[field] = step;
}

} // namespace tessarim
