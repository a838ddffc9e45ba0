/*
 * Checks the rules of play from the card table up to the running score. The catalogue and key
 * tests fix the data, the placement tests fix what one card does to the board, and the position
 * test fixes whose turn it is, what may be played and who leads. Captures are mostly tested
 * through capture_from on boards filled in by hand, so that the element step applied by place has
 * no part in them.
 */
#include "rules/board.h"

#include <gmock/gmock.h>

#include <set>

#include "rules/catalogue.h"
#include "rules/position.h"

namespace tessarim {
namespace {

CardIndex card(int number) {
    return index_of(CardNumber(number));
}

TEST(Catalogue, HasItsKnownShape) {
    // One counter for each element and one for none, which comes first. The expected counts add up
    // to 140, the whole catalogue.
    std::array<int, element_count + 1> of_element{};
    for (const Element element : catalogue.card_el) ++of_element[static_cast<int>(element)];
    EXPECT_THAT(of_element, testing::ElementsAre(104, 1, 6, 3, 3, 2, 7, 7, 7));

    std::set<std::array<std::int8_t, 4>> distinct;
    for (int number = 1; number <= 120; ++number)
        distinct.insert(catalogue.sides(card(number)).values);
    EXPECT_EQ(distinct.size(), 120u);

    // Cards 121 to 139 repeat the sides of every fifth card from 21 on: 121 those of 21, 122 those
    // of 26, and 139 those of 111.
    for (int number = 121; number <= 139; ++number) {
        EXPECT_EQ(catalogue.sides(card(number)), catalogue.sides(card(21 + 5 * (number - 121))));
    }
}

TEST(CardKey, NamesACardOnlyInItsOneSpelling) {
    EXPECT_EQ(card_of_key("c140"), CardNumber(140));
    for (const char* key : {"", "c", "c0", "c141", "c07", "C7", "c7 ", "c-7", "c99999999999"}) {
        EXPECT_FALSE(card_of_key(key)) << key;
    }
}

TEST(Placement, TakesTheElementStepAndMarksTheField) {
    const struct {
        int card;
        Element field;
        Sides placed;
        int mark;
    } cases[] = {
        {6, Element::thunder, {3, 5, 2, 5}, +1},  {6, Element::water, {1, 3, 0, 3}, -1},
        {6, Element::none, {2, 4, 1, 4}, 0},      {1, Element::fire, {0, 4, 3, 0}, -1},
        {140, Element::holy, {9, 10, 10, 9}, -1},
    };
    // Card 6 has the sides 2, 4, 1, 4 where there is no element. Thunder raises each by one and
    // water lowers each by one, so its lowest side reaches 0 there.
    for (const auto& each : cases) {
        Board board;
        board.field_el[Field(3)] = each.field;
        EXPECT_EQ(board.step_at(Field(3)), 0) << "a free field shows no mark";
        const Board after = place(board, Owner::player, card(each.card), Field(3)).board;
        EXPECT_EQ(after.field_sides[Field(3)], each.placed) << "card " << each.card;
        EXPECT_EQ(after.step_at(Field(3)), each.mark) << "card " << each.card;
    }
}

struct CaptureCase {
    const char* name;
    int field;
    // The values face the fields n-3, n-1, n+1 and n+3 in that order, so from field 5 they face 2,
    // 4, 6 and 8.
    Sides sides;
    std::vector<std::pair<int, std::int8_t>> rivals; ///< field, and the value of all its sides
    std::vector<int> flips;
    Bonus bonus;
    Beet beet;
};

// In "Plus before Same" the sums towards 2, 4, 6 and 8 are 4+4, 6+3, 6+3 and 2+2. The equal nines
// flip 4 and 6 as Plus, although 2 and 8 match their sides exactly. Only one pair counts: in
// "first of two pairs" the sums are 10, 7, 7, 10, and 2 and 8 flip while 4 and 6 stay. In "no
// cascade" the rival on 5 touches both flipped cards and stays too.
TEST(Placement, CapturesAlikeForBothSides) {
    // clang-format off
    const CaptureCase cases[] = {
        {"equal sides hold", 1, {1, 1, 5, 1}, {{2, 5}}, {}, Bonus::none, Beet::none},
        {"four at once", 5, {9, 9, 9, 9}, {{2, 1}, {4, 2}, {6, 3}, {8, 4}}, {2, 4, 6, 8}, Bonus::none, Beet::basic},
        {"the centre flips last", 4, {9, 9, 9, 9}, {{1, 1}, {5, 2}, {7, 3}}, {1, 7, 5}, Bonus::none, Beet::basic},
        {"Plus before Same", 5, {4, 6, 6, 2}, {{2, 4}, {4, 3}, {6, 3}, {8, 2}}, {4, 6}, Bonus::plus, Beet::bonus},
        {"one pair only", 5, {3, 5, 7, 1}, {{2, 3}, {4, 5}, {6, 7}}, {4, 6}, Bonus::same, Beet::bonus},
        {"Same, then basic", 2, {1, 5, 7, 9}, {{1, 5}, {3, 7}, {5, 3}}, {1, 3, 5}, Bonus::same, Beet::basic},
        {"both rules are Plus", 7, {6, 1, 6, 1}, {{4, 6}, {8, 6}}, {4, 8}, Bonus::plus, Beet::bonus},
        {"first of two pairs", 5, {1, 2, 2, 1}, {{2, 9}, {4, 5}, {6, 5}, {8, 9}}, {2, 8}, Bonus::plus, Beet::bonus},
        {"corner 1 flips below first", 1, {1, 1, 2, 3}, {{2, 6}, {4, 5}}, {4, 2}, Bonus::plus, Beet::bonus},
        {"corner 3 flips below first", 3, {1, 2, 1, 3}, {{2, 6}, {6, 5}}, {6, 2}, Bonus::plus, Beet::bonus},
        {"no cascade", 9, {2, 3, 1, 1}, {{6, 9}, {8, 8}, {5, 1}}, {6, 8}, Bonus::plus, Beet::bonus},
        {"rows do not wrap", 3, {9, 9, 9, 9}, {{4, 1}}, {}, Bonus::none, Beet::none},
    };
    // clang-format on
    for (const Owner owner : {Owner::player, Owner::opponent}) {
        for (const CaptureCase& each : cases) {
            SCOPED_TRACE(each.name);
            Board board;
            for (const auto& [field, value] : each.rivals) {
                board.field[Field(field)] = rival_of(owner);
                board.field_sides[Field(field)] = {value, value, value, value};
            }
            board.field[Field(each.field)] = owner;
            board.field_sides[Field(each.field)] = each.sides;
            const Placement placed = capture_from(board, Field(each.field));

            std::vector<int> flips;
            for (const Neighbour flip : placed.flips()) flips.push_back(flip.field.value());
            EXPECT_EQ(flips, each.flips);
            EXPECT_EQ(placed.bonus, each.bonus);
            EXPECT_EQ(placed.beet(), each.beet);
            EXPECT_EQ(placed.board.count(owner), std::ssize(each.flips) + 1);
        }
    }
}

TEST(Placement, ComparesTouchingSidesAndPairsOnlyRivals) {
    Board board;
    board.field[Field(2)] = Owner::opponent;
    board.field_sides[Field(2)] = {9, 9, 9, 4};
    board.field[Field(4)] = Owner::player;
    board.field_sides[Field(4)] = {4, 4, 4, 4};
    board.field[Field(5)] = Owner::player;
    // The sides match on 2 and on 4, but 4 is the player's own card. That leaves one rival, which
    // is no pair, and an equal side alone captures nothing.
    board.field_sides[Field(5)] = {4, 4, 9, 9};
    EXPECT_EQ(capture_from(board, Field(5)).flip_count, 0u);
    // The side of field 2 that touches is its last, a 4, so 5 takes it. Against any of its nines
    // it would fail.
    board.field_sides[Field(5)] = {5, 1, 1, 1};
    EXPECT_EQ(capture_from(board, Field(5)).flip_count, 1u);
}

TEST(Position, PlaysOneCopyAndCountsTheHand) {
    const Position start{{}, {{card(1), card(1), card(2)}}, {{card(140), card(3), card(4)}}};
    EXPECT_FALSE(start.allows({card(140), Field(1)}));

    const Position second = start.after({card(1), Field(1)});
    // Only one of the two copies of card 1 leaves the hand. The score counts cards in hand as well
    // as on the board, so it stands at three each.
    EXPECT_EQ(cards_in(second.player_hand), 2);
    EXPECT_EQ(second.leader(), Owner::none);
    EXPECT_FALSE(second.allows({card(140), Field(1)}));

    const Position third = second.after({card(140), Field(2)});
    // Card 140 takes field 1, which gives the opponent two cards on the board and two in hand.
    EXPECT_EQ(third.score(Owner::opponent), 4);
    EXPECT_EQ(third.leader(), Owner::opponent);
}

} // namespace
} // namespace tessarim
