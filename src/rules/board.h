#pragma once

#include <functional>
#include <span>

#include "rules/card.h"

namespace tessarim {

/// One of the nine places of the board, numbered row by row.
using Field = Numbered<struct FieldTag, 1, 9>;

enum class Owner : std::uint8_t { none, player, opponent };

constexpr Owner rival_of(Owner owner) {
    return owner == Owner::player ? Owner::opponent : Owner::player;
}

struct Board {
    Table<Field, Owner> field;
    /// The sides of each card as it was placed, after the element step. A flip keeps them.
    Table<Field, Sides> field_sides;
    Table<Field, Element> field_el;
    /// Meaningless on an empty field.
    Table<Field, CardIndex> field_card;

    bool is_free(Field at) const { return field[at] == Owner::none; }
    int count(Owner owner) const;
    /// The element step that the card on a field got, from its element and the field's: the +1 or
    /// -1 that the field shows. 0 on a plain or a free field.
    int step_at(Field at) const;
    bool is_full() const { return count(Owner::none) == 0; }

    bool operator==(const Board&) const = default;
};

/// A field beside another, and the side of that other field on which it lies.
struct Neighbour {
    Field field;
    Side side = Side::top;

    bool operator==(const Neighbour&) const = default;
};

/// The rule that captured a pair of cards at once.
enum class Bonus : std::uint8_t { none, plus, same };

/// What the last move captured; it chooses the sound that ends the move.
enum class Beet { none, basic, bonus };

/// The board after a card was placed, and how it came about.
struct Placement {
    Board board;
    Bonus bonus = Bonus::none;
    std::array<Neighbour, 4> flipped{};
    std::size_t flip_count = 0;

    /// In the order of capture: a Plus or Same pair first, then the basic captures.
    std::span<const Neighbour> flips() const { return {flipped.data(), flip_count}; }
    Beet beet() const;
};

/// What a field adds to every side of a card: 1 for its own element, -1 for any other card,
/// and 0 if the field is plain.
constexpr int element_step(Element card, Element field) {
    if (field == Element::none) return 0;
    return card == field ? 1 : -1;
}

/// Places a card on a free field: the element step, the Same and Plus chain, the basic captures.
Placement place(const Board& board, Owner owner, CardIndex card, Field field);
/// The Same and Plus chain and the basic captures of the card that already stands on `field`
/// with its sides; the last part of `place`.
Placement capture_from(const Board& board, Field field);

/// Gives about a quarter of the fields an element. `roll(a, b)` draws a number from a to b.
Table<Field, Element> draw_elements(const std::function<int(int, int)>& roll);

} // namespace tessarim
