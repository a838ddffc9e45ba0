/*
 * Turns card numbers into text keys and back, and counts the cards held in a deck.
 */
#include "rules/card.h"

#include <algorithm>
#include <charconv>

namespace tessarim {

std::string card_key(CardNumber card) {
    return 'c' + std::to_string(card.value());
}

std::optional<CardNumber> card_of_key(std::string_view key) {
    if (key.empty()) return std::nullopt;
    int number = 0;
    std::from_chars(key.data() + 1, key.data() + key.size(), number);
    const auto card = CardNumber::checked(number);
    // Writing the number back rejects other spellings: "c007" reads as 7, whose key is "c7".
    // Unreadable digits leave 0, which lies outside 1 to 140.
    return card && card_key(*card) == key ? card : std::nullopt;
}

int cards_in(const Deck& deck) {
    return static_cast<int>(std::ranges::count_if(deck, [](auto card) { return !!card; }));
}

int copies_in(const Deck& deck, CardNumber card) {
    return static_cast<int>(std::count(deck.begin(), deck.end(), card));
}

bool is_complete(const Deck& deck) {
    return cards_in(deck) == DeckSlot::last;
}

} // namespace tessarim
