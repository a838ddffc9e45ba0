#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "rules/numbered.h"

namespace tessarim {

/// How players, the shop and the save file count the cards.
using CardNumber = Numbered<struct CardNumberTag, 1, 140>;
/// How the catalogue, the computer hand and the server count them: the card number minus 1.
using CardIndex = Numbered<struct CardIndexTag, 0, 139>;
/// Ten cards of like strength share a card level.
using CardLevel = Numbered<struct CardLevelTag, 1, 14>;
using HandSlot = Numbered<struct HandSlotTag, 1, 5>;
using DeckSlot = Numbered<struct DeckSlotTag, 1, 5>;

/// Five deck slots, each holding a card or empty.
using Deck = Table<DeckSlot, std::optional<CardNumber>>;

constexpr int cards_per_level = 10;

constexpr CardIndex index_of(CardNumber card) {
    return CardIndex(card.offset());
}

constexpr CardNumber number_of(CardIndex card) {
    return CardNumber(card.value() + 1);
}

constexpr CardLevel level_of(CardNumber card) {
    return CardLevel(card.offset() / cards_per_level + 1);
}

/// The k-th card of a card level, k from 1 to 10.
constexpr CardNumber card_of_level(CardLevel level, int k) {
    return CardNumber(cards_per_level * level.offset() + k);
}

/// "c127" for card 127.
std::string card_key(CardNumber card);
std::optional<CardNumber> card_of_key(std::string_view key);

int cards_in(const Deck& deck);
int copies_in(const Deck& deck, CardNumber card);
bool is_complete(const Deck& deck);

enum class Element : std::uint8_t { none, holy, earth, water, poison, shadow, thunder, wind, fire };
constexpr int element_count = 8;

enum class Side : std::uint8_t { top, left, right, bottom };

/// The side of a neighbour that touches this side.
constexpr Side opposite(Side side) {
    return static_cast<Side>(3 - static_cast<int>(side));
}

/// The four values with which a card fights, in the order of Side.
struct Sides {
    std::array<std::int8_t, 4> values{};

    constexpr int operator[](Side side) const { return values[static_cast<std::size_t>(side)]; }
    constexpr int sum() const { return values[0] + values[1] + values[2] + values[3]; }

    /// Not clamped: a 1 can fall to 0 and an 11 rise to 12.
    constexpr Sides raised_by(int step) const {
        Sides raised = *this;
        for (std::int8_t& value : raised.values) value = static_cast<std::int8_t>(value + step);
        return raised;
    }

    constexpr bool operator==(const Sides&) const = default;
};

} // namespace tessarim
