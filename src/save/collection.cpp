/*
 * Reads and changes the player's cards in the save file. Loading goes through check, so an entry
 * that fails counts as empty or 0. save_deck compares the stored deck with the new one and books
 * the difference on the spare counts, so a copy that changes sides is counted on one of them.
 */
#include "save/collection.h"

#include <algorithm>

namespace tessarim {
namespace {

bool empty_first_slot_with(SaveFile& file, CardNumber card) {
    for (const DeckSlot slot : DeckSlot::all()) {
        if (file.unchecked_card(slot) != card) continue;
        file.guarded_write(slot, std::nullopt);
        return true;
    }
    return false;
}

/// A copy that leaves the deck joins the spare ones. Where their count fails its guard, that would
/// lose the copy, so it stays in its slot instead.
Deck keeping_every_copy(const SaveFile& file, const Deck& before, Deck deck) {
    for (const DeckSlot slot : DeckSlot::all()) {
        const std::optional<CardNumber> card = before[slot];
        // A count of 0 that passes its guard is still a value here, so only a failed one goes on
        // to the next line.
        if (!card || deck[slot] == card || file.check(entry::count(*card))) continue;
        // Comparing the numbers of copies lets a card change slots freely: moved from slot 1 to
        // slot 3, it is not put back into slot 1 as well.
        if (copies_in(deck, *card) < copies_in(before, *card)) deck[slot] = card;
    }
    return deck;
}

} // namespace

Deck load_deck(const SaveFile& file) {
    Deck deck;
    for (const DeckSlot slot : DeckSlot::all())
        deck[slot] = card_of_key(file.check(slot).value_or(""));
    return deck;
}

Copies spare_copies(const SaveFile& file) {
    Copies copies;
    for (const CardNumber card : CardNumber::all())
        copies[card] = file.check(entry::count(card)).value_or(0);
    return copies;
}

Copies owned_copies(const SaveFile& file) {
    Copies copies = spare_copies(file);
    for (const auto& card : load_deck(file)) {
        if (card) ++copies[*card];
    }
    return copies;
}

int cards_missing(const SaveFile& file) {
    int missing = DeckSlot::last;
    // Duplicates count in full, since a deck may hold several copies of a card: with 5 slots,
    // three copies of one card leave 2 missing.
    for (const int copies : owned_copies(file)) missing = std::max(0, missing - copies);
    return missing;
}

Deck save_deck(SaveFile& file, const Deck& chosen) {
    const Deck before = load_deck(file);
    const Deck deck = keeping_every_copy(file, before, chosen);
    for (const CardNumber card : CardNumber::all()) {
        // Two copies before and one now give 1, which goes to the spare ones; a card that enters
        // the deck gives a negative number.
        const int returned = copies_in(before, card) - copies_in(deck, card);
        if (returned != 0) file.guarded_update(entry::count(card), returned);
    }
    for (const DeckSlot slot : DeckSlot::all()) file.guarded_write(slot, deck[slot]);
    return deck;
}

void reset_cards(SaveFile& file) {
    for (const CardNumber card : CardNumber::all()) {
        // The cards up to DeckSlot::last are not spare, because they go into the slots of the same
        // number below.
        const bool is_spare = card.value() > DeckSlot::last && card.value() <= cards_per_level;
        file.guarded_write(entry::count(card), is_spare ? 1 : 0);
    }
    for (const DeckSlot slot : DeckSlot::all()) file.guarded_write(slot, CardNumber(slot.value()));
}

void take_from_collection(SaveFile& file, CardNumber card) {
    // A count that fails its guard is not equal to 0, so it takes the other branch and the deck
    // stays as it is.
    if (file.check(entry::count(card)) == 0) {
        empty_first_slot_with(file, card);
    } else {
        file.guarded_update(entry::count(card), -1);
    }
}

void take_from_deck(SaveFile& file, CardNumber card) {
    if (!empty_first_slot_with(file, card)) file.guarded_update(entry::count(card), -1);
}

} // namespace tessarim
