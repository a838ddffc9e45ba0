#include <gmock/gmock.h>

#include "game/layout.h"
#include "game/sounds.h"
#include "support/player.h"

namespace tessarim {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

struct InAMatch : testing::Test, test::Player {
    void SetUp() override {
        save.set_deck({6, 6, 6, 7, 8});
        start();
        start_level(Level(1));
        wait_until([&] { return has_turn(); });
        driver().take_sounds();
    }
};

TEST(DropZones, EveryPlaceRightOfTheHandNamesOneField) {
    const std::pair<Point, int> cases[] = {
        {{299, 300}, 0}, {{299.5, 0}, 1}, {{499, 169.5}, 1}, {{500, 170}, 5},
        {{649, 349}, 5}, {{650, 350}, 9}, {{1100, 600}, 9},  {{700, -90}, 3},
    };
    for (const auto& [corner, field] : cases)
        EXPECT_EQ(target_field(corner), Field::checked(field)) << corner.x << ", " << corner.y;
}

TEST_F(InAMatch, APressTakesUpOneCopyWhichFollowsThePointerInFrontOfAll) {
    const Instance& card = *blue_cards()[1];
    driver().move(card.bounds().centre());
    driver().press();
    driver().move({700, 400});
    wait(2);

    EXPECT_EQ(card.position, (Point{600, 300}));
    for (const Instance* other : game().world().all()) {
        EXPECT_EQ(player_card_of(*other) && other->sprite == game().sprites.c[CardNumber(6)].red,
                  other == &card);
        EXPECT_TRUE(other == &card || other->depth > card.depth);
    }
}

TEST_F(InAMatch, ADropOnATakenFieldOrLeftOfTheBoardReturnsTheCard) {
    const Move first = worst_move();
    play(first);
    wait_until([&] { return has_turn(); });
    driver().take_sounds();
    const Board board = match().board;
    const Instance& card = find(mass_p(first.card == CardIndex(6) ? CardIndex(7) : CardIndex(6)));
    const Point home = card.position;

    drag(card, field_point(first.field));
    EXPECT_EQ(card.position, home);
    EXPECT_THAT(driver().take_sounds(), ElementsAre(sound::set_card));

    drag(card, {299, 300});
    EXPECT_EQ(card.position, home);
    EXPECT_THAT(driver().take_sounds(), IsEmpty());

    EXPECT_EQ(card.depth, 0);
    EXPECT_EQ(match().board, board);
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
    const Board board = match().board;
    for (const Field field : Field::all()) {
        for (const Instance* placed : game().world().all_at(field_point(field)))
            drag(*placed, field_point(Field(9)));
    }
    EXPECT_EQ(match().board, board);
}

} // namespace
} // namespace tessarim
