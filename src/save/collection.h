#pragma once

#include "save/save_file.h"

// The player's cards: five deck slots, and a count of spare copies for each card.

namespace tessarim {

using Copies = Table<CardNumber, int>;

/// A slot that fails its guard or names no card loads as empty.
Deck load_deck(const SaveFile& file);
/// A count that fails its guard loads as 0.
Copies spare_copies(const SaveFile& file);
/// Spare or in the deck.
Copies owned_copies(const SaveFile& file);
/// How many more cards the player must get to fill a deck.
int cards_missing(const SaveFile& file);

/// Writes the slots, and moves copies between the deck and the counts to match. Returns the deck
/// as saved, which keeps a card that could not be taken out without losing it.
Deck save_deck(SaveFile& file, const Deck& deck);
/// Cards 1 to 5 in the deck and one spare copy each of cards 6 to 10.
void reset_cards(SaveFile& file);

/// Takes a spare copy, or if there is none the first copy in the deck.
void take_from_collection(SaveFile& file, CardNumber card);
/// Takes the first copy in the deck, or if it has left the deck a spare one.
void take_from_deck(SaveFile& file, CardNumber card);

} // namespace tessarim
