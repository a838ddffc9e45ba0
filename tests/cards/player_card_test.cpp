/*
 * Checks where cards lie on screen and what dragging them does. The fixture brings a game into a
 * match at level 1, waits for the player's turn and empties the list of sounds; the tests then
 * drag cards with the pointer and compare positions, faces, depths and sounds with the board that
 * the match keeps. Only the mapping from a point to a field is tested without a game.
 */
#include <gmock/gmock.h>

#include <algorithm>
#include <set>

#include "game/layout.h"
#include "game/sounds.h"
#include "support/player.h"

namespace tessarim {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

struct InAMatch : testing::Test, test::Player {
    void SetUp() override {
        // Three equal cards let a test show that a press takes up one copy and not its twins.
        save.set_deck({6, 6, 6, 7, 8});
        start();
        start_level(Level(1));
        wait_until([&] { return has_turn(); });
        driver().take_sounds();
    }
};

TEST(DropZones, EveryPlaceRightOfTheHandNamesOneField) {
    // 0 stands for no field. Fields count along the rows, with new columns from x 500 and 650 and
    // new rows from y 170 and 350. A point above the board still counts to the first row, so 700,
    // -90 is its third column, field 3.
    const std::pair<Point, int> cases[] = {
        {{299, 300}, 0}, {{299.5, 0}, 1}, {{499, 169.5}, 1}, {{500, 170}, 5},
        {{649, 349}, 5}, {{650, 350}, 9}, {{1100, 600}, 9},  {{700, -90}, 3},
    };
    for (const auto& [corner, field] : cases)
        EXPECT_EQ(target_field(corner), Field::checked(field)) << corner.x << ", " << corner.y;
}

TEST_F(InAMatch, BothHandsLieOpenInTwoColumnsOfThreeClearOfEachOtherAndOfTheBoard) {
    const auto overlap = [](const Rect& a, const Rect& b) {
        return a.x < b.right() && b.x < a.right() && a.y < b.bottom() && b.y < a.bottom();
    };
    // Each hand's sixth place, the outer one of the top row, holds its portrait and score.
    const Rect score_place[] = {Rect::at({24, 52}, card_size), Rect::at({1092, 52}, card_size)};
    const std::set<double> rows{52, 269, 486};

    std::vector<const Instance*> cards;
    std::array<std::size_t, 2> in_hand{};
    for (const Instance* instance : game().world().all()) {
        const bool is_blue = instance->object().family == obj_c.family;
        if (!is_blue && instance->object().family != obj_c_c.family) continue;
        cards.push_back(instance);
        const Point place = instance->position;
        // The opponent may have had the first move, so a card can already lie on the board. It
        // stays in the list for the overlap check but belongs to no hand.
        if (place.x >= field_point(Field(1)).x && place.x <= field_point(Field(9)).x) continue;

        const std::set<double> columns = is_blue ? std::set{24.0, 196.0} : std::set{920.0, 1092.0};
        EXPECT_TRUE(columns.contains(place.x) && rows.contains(place.y))
            << place.x << ", " << place.y;
        // The columns and rows alone would also allow the sixth place, so it is ruled out here.
        EXPECT_FALSE(overlap(instance->bounds(), score_place[is_blue ? 0 : 1]));
        const auto& faces = game().sprites.c[CardNumber(instance->object().member)];
        EXPECT_EQ(instance->sprite, is_blue ? faces.blue : faces.red);
        for (const Field field : Field::all())
            EXPECT_FALSE(instance->bounds().contains(field_point(field)));
        ++in_hand[is_blue ? 0 : 1];
    }
    EXPECT_EQ(in_hand[0], 5u);
    // If the opponent moved first, this is 4 in the hand and 1 on the board.
    EXPECT_EQ(in_hand[1] + match().position.board.count(Owner::opponent), 5u);
    for (const Instance* a : cards) {
        for (const Instance* b : cards) EXPECT_TRUE(a == b || !overlap(a->bounds(), b->bounds()));
    }

    for (const auto& [score, place] :
         {std::pair{match().position.score(Owner::player), score_place[0]},
          {match().position.score(Owner::opponent), score_place[1]}}) {
        const auto texts = driver().texts();
        EXPECT_TRUE(std::ranges::any_of(texts, [&](const DrawnText& drawn) {
            return drawn.text == std::to_string(score) && place.contains(drawn.bounds.centre());
        }));
    }
    EXPECT_TRUE(reads(game().words.your_turn));
    play(worst_move());
    EXPECT_TRUE(reads(game().words.opponent_turn));
}

TEST_F(InAMatch, APressTakesUpOneCopyWhichFollowsThePointerInFrontOfAll) {
    const Instance& card = *blue_cards()[1];
    driver().move(card.bounds().centre());
    driver().press();
    driver().move({700, 400});
    wait(2);

    // The card was gripped at its centre, yet its corner now lies 100 left of and 100 above the
    // pointer at 700, 400.
    EXPECT_EQ(card.position, (Point{600, 300}));
    for (const Instance* other : game().world().all()) {
        EXPECT_EQ(player_card_of(*other) && other->sprite == game().sprites.c[CardNumber(6)].red,
                  other == &card);
        // The smaller depth is in front, and a tie would not do.
        EXPECT_TRUE(other == &card || other->depth > card.depth);
    }
}

TEST_F(InAMatch, ADropOnATakenFieldOrLeftOfTheBoardReturnsTheCard) {
    const Move first = worst_move();
    play(first);
    wait_until([&] { return has_turn(); });
    driver().take_sounds();
    const Board board = match().position.board;
    // Looks for a card other than the one just played, so that find cannot return the copy on the
    // board.
    const Instance& card = find(mass_p(first.card == CardIndex(6) ? CardIndex(7) : CardIndex(6)));
    const Point home = card.position;

    drag(card, field_point(first.field));
    EXPECT_EQ(card.position, home);
    // A drop on a taken field still makes the sound of a card being set, while one left of the
    // board is silent.
    EXPECT_THAT(driver().take_sounds(), ElementsAre(sound::set_card));

    drag(card, {299, 300});
    EXPECT_EQ(card.position, home);
    EXPECT_THAT(driver().take_sounds(), IsEmpty());

    EXPECT_EQ(card.depth, 0);
    EXPECT_EQ(match().position.board, board);
    EXPECT_TRUE(has_turn());
}

TEST_F(InAMatch, NoCardMovesOutOfTurnOrOffTheBoard) {
    const Move move = worst_move();
    play(move);
    for (const Instance* card : blue_cards()) {
        const Point place = card->position;
        drag(*card, field_point(Field(9)));
        EXPECT_EQ(card->position, place);
    }

    wait_until([&] { return has_turn(); });
    const Board board = match().position.board;
    for (const Field field : Field::all()) {
        for (const Instance* placed : game().world().all_at(field_point(field)))
            drag(*placed, field_point(Field(9)));
    }
    EXPECT_EQ(match().position.board, board);
}

} // namespace
} // namespace tessarim
