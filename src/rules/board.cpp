/*
 * Works out the effect of a card on a board. place puts the card down and raises its sides by the
 * element step, then Captures compares it with its neighbours and flips those it wins. The work is
 * done on the board inside the returned Placement, so the caller's board stays as it was. The same
 * Placement records the flips in order and the bonus, from which beet is derived.
 */
#include "rules/board.h"

#include <algorithm>
#include <initializer_list>

#include "rules/catalogue.h"

namespace tessarim {
namespace {

struct Pair {
    Neighbour first;
    Neighbour second;
};

/// A field's neighbours in the order of the basic captures, and its pairs in the order of the
/// Same and Plus chain. The first pair that qualifies wins, so the order decides matches.
class Surroundings {
public:
    constexpr Surroundings(int field, std::initializer_list<int> neighbours,
                           std::initializer_list<std::array<int, 2>> pairs) {
        for (const int other : neighbours) neighbours_[neighbour_count_++] = beside(field, other);
        for (const auto& [a, b] : pairs)
            pairs_[pair_count_++] = {beside(field, a), beside(field, b)};
    }

    std::span<const Neighbour> neighbours() const { return {neighbours_.data(), neighbour_count_}; }
    std::span<const Pair> pairs() const { return {pairs_.data(), pair_count_}; }

private:
    // Fields are numbered row by row, three to a row, so the difference gives the side: from 5,
    // field 2 is -3 and lies on top. The caller must pass real neighbours, because 3 and 4 also
    // differ by 1 without touching.
    static constexpr Neighbour beside(int field, int other) {
        switch (other - field) {
            case -3: return {Field(other), Side::top};
            case -1: return {Field(other), Side::left};
            case 1: return {Field(other), Side::right};
            default: return {Field(other), Side::bottom};
        }
    }

    std::array<Neighbour, 4> neighbours_{};
    // The centre needs the most room: 4 neighbours make 4 * 3 / 2 = 6 pairs.
    std::array<Pair, 6> pairs_{};
    std::size_t neighbour_count_ = 0;
    std::size_t pair_count_ = 0;
};

// The table is looked up by field, so the entries must stay in the order of the field numbers they
// start with.
constexpr Table<Field, Surroundings> surroundings{{{
    {1, {2, 4}, {{4, 2}}},
    {2, {1, 3, 5}, {{1, 3}, {1, 5}, {3, 5}}},
    {3, {2, 6}, {{6, 2}}},
    {4, {1, 7, 5}, {{1, 7}, {1, 5}, {7, 5}}},
    {5, {2, 4, 6, 8}, {{2, 8}, {4, 6}, {2, 4}, {2, 6}, {4, 8}, {6, 8}}},
    {6, {3, 9, 5}, {{3, 9}, {3, 5}, {9, 5}}},
    {7, {4, 8}, {{4, 8}}},
    {8, {7, 9, 5}, {{7, 9}, {7, 5}, {9, 5}}},
    {9, {6, 8}, {{6, 8}}},
}}};

/// Works out what the card that has just been put on `field` captures.
class Captures {
public:
    // Keeps references only, so the placement must outlive this object, and flips show up in it
    // directly.
    Captures(Placement& placement, Field field)
        : placement_(placement), board_(placement.board), field_(field) {}

    /// The Same and Plus chain first, then the basic captures.
    void run() {
        // Cards flipped by the chain are no longer rivals when the basic captures run, so none is
        // flipped or recorded twice.
        run_chain();
        run_basic();
    }

private:
    void run_chain() {
        const auto is_plus = [this](Neighbour a, Neighbour b) {
            // Sides of 5 against 3 and 2 against 6 both add up to 8, so the pair qualifies
            // although 2 is lower than 6.
            return own(a) + their(a) == own(b) + their(b);
        };
        const auto is_same = [this](Neighbour a, Neighbour b) {
            return own(a) == their(a) && own(b) == their(b);
        };
        // Plus is tried on all pairs before Same. Where 4 meets 4 on both sides, both rules hold
        // and the bonus is plus; 4 on 4 with 6 on 6 gives 8 and 12, so only Same applies.
        if (capture_first_pair(is_plus)) {
            placement_.bonus = Bonus::plus;
        } else if (capture_first_pair(is_same)) {
            placement_.bonus = Bonus::same;
        }
    }

    void run_basic() {
        for (const Neighbour other : surroundings[field_].neighbours()) {
            // A tie captures nothing here; the placed card's side has to be strictly higher.
            if (is_rival(other) && their(other) < own(other)) flip(other);
        }
    }

    bool capture_first_pair(auto qualifies) {
        for (const auto& [a, b] : surroundings[field_].pairs()) {
            // Both cards must belong to the rival, so an own card cannot complete a pair.
            if (!is_rival(a) || !is_rival(b) || !qualifies(a, b)) continue;
            flip(a);
            flip(b);
            return true;
        }
        return false;
    }

    void flip(Neighbour other) {
        // Only the owner changes. The captured card and its raised sides stay as they are.
        board_.field[other.field] = board_.field[field_];
        placement_.flipped[placement_.flip_count++] = other;
    }

    bool is_rival(Neighbour other) const {
        return board_.field[other.field] == rival_of(board_.field[field_]);
    }
    int own(Neighbour other) const { return board_.field_sides[field_][other.side]; }
    int their(Neighbour other) const {
        // The touching sides are compared: for a neighbour on the right, the placed card's right
        // side meets that card's left.
        return board_.field_sides[other.field][opposite(other.side)];
    }

    Placement& placement_;
    Board& board_;
    Field field_;
};

} // namespace

int Board::count(Owner owner) const {
    return static_cast<int>(std::ranges::count(field, owner));
}

int Board::step_at(Field at) const {
    // A free field has no card whose element could be looked up.
    if (is_free(at)) return 0;
    return element_step(catalogue.card_el[field_card[at]], field_el[at]);
}

Beet Placement::beet() const {
    // The chain flips exactly two cards. Plus with 2 flips is therefore Beet::bonus, Plus with 3
    // is Beet::basic, and a single flip without a bonus is also Beet::basic.
    const std::size_t flips_of_chain = bonus == Bonus::none ? 0 : 2;
    if (flip_count > flips_of_chain) return Beet::basic;
    return bonus == Bonus::none ? Beet::none : Beet::bonus;
}

Placement place(const Board& board, Owner owner, CardIndex card, Field field) {
    assert(board.is_free(field) && owner != Owner::none);
    Placement placement{board};
    Board& placed = placement.board;
    placed.field[field] = owner;
    placed.field_card[field] = card;
    // step_at reads the owner and the card of the field, so both have to be set before this line.
    placed.field_sides[field] = catalogue.sides(card).raised_by(placed.step_at(field));
    Captures(placement, field).run();
    return placement;
}

// Repeats the captures for a card that already lies there. Its sides are used as stored, since
// raising them again would count the element twice.
Placement capture_from(const Board& board, Field field) {
    assert(!board.is_free(field));
    Placement placement{board};
    Captures(placement, field).run();
    return placement;
}

Table<Field, Element> draw_elements(const std::function<int(int, int)>& roll) {
    Table<Field, Element> field_el;
    for (Element& element : field_el) {
        // The second roll is made only if the first gives 1, so the number of rolls varies from 9
        // to 18 for the nine fields.
        if (roll(1, 4) == 1) element = static_cast<Element>(roll(1, element_count));
    }
    return field_el;
}

} // namespace tessarim
