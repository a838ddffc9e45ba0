/*
 * Drives the shop, the card strip and the draws owed at start through a simulated player, then
 * compares the saved entries and the running game with what a correct trade would leave. Tests
 * prepare the save first and take a snapshot after that, so changes_since reports just what the
 * clicks did. A later start() reads the same save again, so loops build on earlier rounds unless
 * they put values back. Cards 1 to 5 begin in the deck and 6 to 10 as single spare copies, beside
 * a balance of 300; many expected numbers rest on this.
 */
#include <gmock/gmock.h>

#include <numeric>

#include "cards/deck_slots.h"
#include "game/layout.h"
#include "game/sounds.h"
#include "save/collection.h"
#include "support/player.h"

namespace tessarim {
namespace {

using test::deck_of;
using Entries = test::SaveFolder::Entries;
using testing::IsEmpty;

ObjectId blue(int number) {
    return mass_p(index_of(CardNumber(number)));
}

struct Collection : testing::Test, test::Player {
    void open(ObjectId button) {
        start();
        click(button);
    }
};

TEST_F(Collection, EveryCardIsSoldAtItsPriceAndRefusedOneMarlBelow) {
    const auto price_of = [](int n) {
        // Integer division makes the price steps: cards 1 to 10 cost 100, 11 costs 200 and 120
        // costs 1200. From 121 on, pairs share a price, so 121 and 122 cost 600 and 139 costs
        // 2400.
        return n == 140 ? 10000 : n > 120 ? 600 + 200 * ((n - 121) / 2) : 100 * ((n + 9) / 10);
    };
    for (int n = 1; n <= 140; ++n) {
        SCOPED_TRACE(n);
        // The refused attempt comes first, so the card's count is still untouched when the
        // affordable one runs.
        for (const bool affordable : {false, true}) {
            save.set(entry::balance(), price_of(n) - (affordable ? 0 : 1));
            const Entries before = save.entries();
            open(obj_shop);
            turn_to_page((n - 1) / 10, 14);
            ASSERT_EQ(blue_cards().size(), 10u);
            const Instance& card = find(blue(n));
            // Nothing else may touch the card's bounds, or the click below could land on another
            // object and the result would say nothing about this card.
            for (const Instance* other : game().world().all()) {
                ASSERT_TRUE(other == &card || !card.bounds().touches(other->bounds()))
                    << other->object().name();
            }
            click(blue(n));

            // The balance was exactly the price, so 0 remains. Cards 6 to 10 go from one spare
            // copy to 2; the others had none outside the deck.
            const Entries bought{{"value/m_n", "0"},
                                 {"value/c" + std::to_string(n), n > 5 && n <= 10 ? "2" : "1"}};
            EXPECT_EQ(save.changes_since(before), affordable ? bought : Entries{});
            EXPECT_EQ(driver().take_sounds().size(), affordable ? 1u : 0u);
        }
    }
}

// Card 1 has a count edited behind the game's back and card 3 is already at the largest number, so
// neither count can take one more copy. Both clicks must leave money, save and sound alone.
TEST_F(Collection, TheShopTakesNoMarlForACardItCannotGiveAndNeedsNoPress) {
    save.tamper(entry::count(CardNumber(1)), "7");
    save.set(entry::count(CardNumber(3)), SaveFile::largest_number);
    const Entries before = save.entries();
    open(obj_shop);
    for (const int card : {1, 3}) {
        click(blue(card));
        EXPECT_EQ(game().wallet.money, 300) << card;
        EXPECT_THAT(save.changes_since(before), IsEmpty());
        EXPECT_THAT(driver().take_sounds(), IsEmpty());
    }

    // The pointer moves and releases with no press before it, and card 2 is still bought for 100,
    // leaving 200 of 300.
    driver().move(find(blue(2)).bounds().centre());
    driver().release();
    wait(2);
    EXPECT_EQ(save.changes_since(before), (Entries{{"value/m_n", "200"}, {"value/c2", "1"}}));
}

TEST_F(Collection, EveryStripPageCanBeReachedAgainAndAgain) {
    save.set(entry::count(CardNumber(138)), 2);
    open(obj_cards);
    const double first_mark = find(obj_progress_line).position.x;
    const auto expect_page = [&](int page) {
        ASSERT_EQ(game().pages.xcount_cards, page);
        EXPECT_DOUBLE_EQ(find(obj_progress_line).position.x, first_mark + 28.7 * (page - 1));
        std::vector<std::pair<int, double>> faded;
        for (const Instance* copy : game().world().all()) {
            // Copies at alpha 0.4 mark the places of the strip, five to a page and 180 apart. Page
            // 28 must therefore show 136 to 140.
            if (copy->object().family == obj_c_c.family && copy->alpha == 0.4)
                faded.emplace_back(copy->object().member, copy->position.x);
        }
        const int n = 5 * page;
        EXPECT_EQ(faded, (decltype(faded){
                             {n - 4, 200}, {n - 3, 380}, {n - 2, 560}, {n - 1, 740}, {n, 920}}));
        EXPECT_EQ(game().world().all(blue(138)).size(), page == 28 ? 2u : 0u);
    };
    for (int round = 0; round < 2; ++round) {
        // The click in the loop step also runs after page 28, so the next loop, which expects 28
        // first, proves that turning past the end changes nothing. The same holds for page 1 on
        // the way back.
        for (int page = 1; page <= 28; ++page, click(obj_page_right)) expect_page(page);
        for (int page = 28; page >= 1; --page, click(obj_page_left)) expect_page(page);
    }
    turn_to_page(27, 28);
    expect_page(28);
    EXPECT_TRUE(reads("×2"));
}

TEST_F(Collection, ACardEndsInTheFreeSlotOfItsBandOrOnTheStrip) {
    // Each case pairs the drop point with the deck it must give. Between x 144 and 145 the card
    // passes from slot 1 to slot 2, and y 359 is just too high for a slot. At 564 it meets slot 3,
    // which card 3 holds, so it goes back to the strip.
    const std::pair<Point, std::vector<int>> cases[] = {
        {{144, 400}, {6, 0, 3, 0, 0}}, {{145, 400}, {0, 6, 3, 0, 0}},
        {{600, 359}, {0, 0, 3, 0, 0}}, {{600, 360}, {0, 0, 3, 6, 0}},
        {{564, 500}, {0, 0, 3, 0, 0}}, {{1300, 800}, {0, 0, 3, 0, 6}},
    };
    save.set_deck({0, 0, 3, 0, 0});
    for (const auto& [corner, deck] : cases) {
        open(obj_cards);
        click(obj_page_right);
        drag(find(blue(6)), corner);
        EXPECT_EQ(game().cards.pre_set, deck_of(deck)) << corner.x << ", " << corner.y;

        // A deck without card 6 makes find return the end, which gives 6, and checked() then
        // yields no slot. For {0, 0, 3, 6, 0} the result is slot 4.
        const auto slot = DeckSlot::checked(std::ranges::find(deck, 6) - deck.begin() + 1);
        EXPECT_EQ(find(blue(6)).position, (slot ? slot_place(*slot) : Point{200, strip_y}));
    }
}

TEST_F(Collection, SaveMovesCopiesBetweenDeckAndCountsAndBackDiscards) {
    // Card 2 has to leave first, dropped at y 100 above the slots, because a taken slot refuses
    // card 7. Turning the page brings card 7 onto the strip.
    const auto swap_card_2_for_7 = [&] {
        click(obj_page_right);
        drag(find(blue(2)), {600, 100});
        drag(find(blue(7)), slot_place(DeckSlot(2)));
    };
    open(obj_cards);
    const Entries before = save.entries();
    swap_card_2_for_7();
    click(obj_back_b);
    EXPECT_THAT(save.changes_since(before), IsEmpty());

    click(obj_cards);
    swap_card_2_for_7();
    click(obj_save_cards);
    EXPECT_EQ(save.changes_since(before),
              (Entries{{"settings/set_2", "c7"}, {"value/c2", "1"}, {"value/c7", "0"}}));
}

// The edited count of card 2 cannot take the copy coming out of the deck, so saving must change no
// entry and show no dialog, and the match still uses the old deck.
TEST_F(Collection, ACardWhoseCountWasEditedStaysInTheDeckRatherThanBeLost) {
    save.tamper(entry::count(CardNumber(2)), "5");
    open(obj_cards);
    const Entries before = save.entries();
    click(obj_page_right);
    drag(find(blue(2)), {600, 100});
    drag(find(blue(7)), slot_place(DeckSlot(2)));
    click(obj_save_cards);
    EXPECT_THAT(save.changes_since(before), IsEmpty());
    EXPECT_EQ(dialog(), "");
    EXPECT_EQ(match().set, deck_of({1, 2, 3, 4, 5}));
}

TEST_F(Collection, NoRunOfDragsTurnsAndSavesCreatesOrLosesACopy) {
    for (const auto& [card, copies] : {std::pair{1, 1}, {3, 9}, {7, 2}, {12, 3}, {138, 2}})
        save.set(entry::count(CardNumber(card)), copies);
    const Copies owned = owned_copies(save.read());
    open(obj_cards);

    // The fixed seed repeats the same run, so the action number in a failure message is enough to
    // find the step again.
    Random random(5);
    int decks_saved = 0;
    for (int action = 0; action < 3000; ++action) {
        const int roll = random.roll(1, 100);
        if (roll <= 75 && !blue_cards().empty()) {
            // Drops fall on half units, x from -100 to 1200 and y from 0 to 650, which covers the
            // strip, the slots and places outside both.
            drag(*random.choose(blue_cards()),
                 {random.roll(-200, 2400) / 2.0, random.roll(0, 1300) / 2.0});
        } else if (roll <= 82) {
            // Counted from 0, pages 0, 1, 2 and 27 hold the cards given copies above, such as 12
            // on page 2 and 138 on page 27.
            turn_to_page(random.choose(std::array{0, 1, 2, 26, 27}), 28);
        } else if (roll <= 88) {
            click(roll % 2 ? obj_page_left : obj_page_right);
        } else if (roll <= 98) {
            // Compared before the click, since saving makes the two decks equal. Just the saves
            // that change something are counted.
            decks_saved += load_deck(save.read()) != game().cards.pre_set;
            click(obj_save_cards);
            ASSERT_EQ(load_deck(save.read()), game().cards.pre_set);
            ASSERT_EQ(owned_copies(save.read()), owned) << "action " << action;
        } else {
            click(obj_back_b);
            click(obj_cards);
        }

        // Rebuilds the deck from what is on screen. A card off the strip must sit exactly in its
        // slot, and exchange returns what the slot held before, so two cards in one slot fail
        // here.
        Deck shown;
        for (const Instance* card : blue_cards()) {
            if (card->position.y == strip_y) continue;
            const DeckSlot slot(static_cast<int>(card->position.x / 210) + 1);
            ASSERT_EQ(card->position, slot_place(slot));
            ASSERT_FALSE(std::exchange(shown[slot], player_card_of(*card)));
        }
        ASSERT_EQ(shown, game().cards.pre_set) << "action " << action;
    }
    // Guards against a run that passes because its drags hardly ever changed the deck.
    EXPECT_GT(decks_saved, 100);
}

TEST_F(Collection, TheCardAndCurrencyDrawReplacesTheMenu) {
    save.set(entry::owed(Draw::buy_2), 1);
    const Entries before = save.entries();
    start();
    wait(30);
    ASSERT_EQ(blue_cards().size(), 1u);
    EXPECT_EQ(blue_cards()[0]->position, (Point{306, 269}));
    EXPECT_FALSE(sees(obj_play) || sees(menu_controller) || sees(obj_menu_lines));
    EXPECT_THAT(driver().take_sounds(), testing::ElementsAre(sound::earn));

    const int bonus = game().wallet.up_money;
    EXPECT_TRUE(bonus >= 200 && bonus <= 1000 && reads('+' + std::to_string(bonus)));
    const std::string card = "value/" + card_key(*player_card_of(*blue_cards()[0]));
    EXPECT_EQ(
        save.changes_since(before),
        (Entries{{"owed/buy_2", "0"}, {card, "1"}, {"value/m_n", std::to_string(300 + bonus)}}));
    // The draw screen stands in for the menu until it is confirmed.
    click(obj_ok);
    EXPECT_TRUE(sees(obj_play));
}

TEST_F(Collection, TheFiveCardDrawCountsEveryCardItShows) {
    save.set(entry::owed(Draw::buy_4), 20);
    Copies expected = owned_copies(save.read());
    // Each confirmation brings up the next owed draw, and the loop ends when no OK button is left.
    // The expected counts grow by the cards seen on screen.
    for (start(); sees(obj_ok); click(obj_ok)) {
        ASSERT_EQ(blue_cards().size(), 5u);
        for (const Instance* card : blue_cards()) ++expected[*player_card_of(*card)];
    }
    EXPECT_EQ(owned_copies(save.read()), expected);
    // 20 draws of five cards make 100, and all of them must fall in positions 50 to 119 of the
    // table.
    EXPECT_EQ(std::accumulate(expected.begin() + 50, expected.begin() + 120, 0), 100);
    EXPECT_EQ(game().wallet.money, 300);
}

TEST_F(Collection, AGrantNeverMakesAnEditedBalanceReal) {
    save.set(entry::owed(Draw::buy_2), 1);
    save.tamper(entry::balance(), "99999");
    start();
    // An edited balance counts as nothing, so the wallet holds the bonus alone, while the edited
    // entry stays in the save as it was.
    EXPECT_EQ(game().wallet.money, game().wallet.up_money);
    EXPECT_EQ(save.entries().at("value/m_n"), "99999");

    // Edited while the game runs, the saved balance is passed over and the grant adds to the
    // balance in memory.
    save.set(entry::balance(), 300);
    start();
    click(obj_shop);
    save.set(entry::owed(Draw::buy_2), 1);
    save.tamper(entry::balance(), "99999");
    // Going back to the menu is what hands out the draw, so the debt and the edit must be in place
    // before this click.
    click(obj_back_b);
    ASSERT_TRUE(sees(obj_coins));
    EXPECT_EQ(game().wallet.money, 300 + game().wallet.up_money);
    EXPECT_EQ(save.entries().at("value/m_n"), "99999");
}

TEST_F(Collection, ADrawThatCannotBeSavedStaysOwed) {
    save.set(entry::owed(Draw::buy_2), 1);
    // With the disk refusing every call, the game must show the menu instead of a draw whose
    // result it could not record.
    disk.calls_left = 0;
    start();
    EXPECT_TRUE(sees(menu_controller));
    EXPECT_EQ(game().wallet.money, 300);
    EXPECT_EQ(save.read().check(entry::owed(Draw::buy_2)), 1);
}

TEST_F(Collection, APlayerWhoCannotAffordADeckIsHelpedOnce) {
    save.set_deck({});
    // Cards 6, 7 and 8 remain, so a deck lacks two cards at 100 each. 200 is enough and stays; 199
    // is not and gains 500. The second start() sees 699 and adds nothing.
    for (const int card : {9, 10}) save.set(entry::count(CardNumber(card)), 0);
    for (const auto& [money, after] : {std::pair{200, 200}, {199, 699}}) {
        save.set(entry::balance(), money);
        start();
        start();
        EXPECT_EQ(game().wallet.money, after);
    }
}

} // namespace
} // namespace tessarim
