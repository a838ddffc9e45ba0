/*
 * Plays whole matches through the game and checks what each outcome leaves in the save file. The
 * fixture replays a match from one prepared file with different seeds until it gets the wanted
 * winner, then compares the entries with those noted beforehand. A test therefore has to prepare
 * its save before it calls `reach`, or its own edits would show up as effects of the match. Later
 * tests restart or kill the game in mid-match, damage the stored stake, or make the disk fail at
 * chosen moments. The last test checks the claim of captured cards on a bare match, without a
 * game.
 */
#include <gmock/gmock.h>

#include "game/layout.h"
#include "match/captured.h"
#include "save/collection.h"
#include "save/options.h"
#include "support/player.h"

namespace tessarim {
namespace {

using test::deck_of;
using Entries = test::SaveFolder::Entries;
using testing::IsEmpty;

// Being the player as well as the fixture, it lets test bodies call clicks, waits and save edits
// directly. The save file lives as long as the test, so several matches in one test build on each
// other's results.
struct Outcome : testing::Test, test::Player {
    /// Plays the match that `begin` starts, with one seed after another from the same save file,
    /// until one ends as wanted. Stops in the frame in which the board fills.
    void reach(Owner winner, const std::function<void()>& begin) {
        // The text and the entries are both taken after this edit, so they describe the same file.
        save.edit([](SaveFile&) {});
        const std::string prepared = save.text();
        before = save.entries();
        // Counts from 1 on each call, and the seed that gave the wanted result stays in the
        // options for later starts in the same test.
        for (options.seed = 1; options.seed <= 60; ++options.seed) {
            save.set_text(prepared);
            // `begin` may have made the disk read-only in the attempt before, and the next match
            // has to start on a disk that takes writes.
            disk.read_only = false;
            start();
            begin();
            // A draw cannot be aimed at with `Owner::none`, so the loop plays for the player and
            // waits for a seed that happens to end level.
            play_for(winner == Owner::opponent ? winner : Owner::player);
            if (position().leader() == winner) return;
        }
        // Throwing ends the test here; its later checks would otherwise judge a match with the
        // wrong winner.
        throw std::runtime_error("no match ended as wanted");
    }

    void reach_in_level(Owner winner, int level) {
        // A level opens once the one before it is cleared, so level 30 needs `level_29` set to 1.
        // This happens before `reach` notes the entries and so is not counted as a change.
        if (level > 1) save.set(entry::level(Level(level - 1)), 1);
        reach(winner, [&] { start_level(Level(level)); });
    }

    std::string take_a_card() {
        wait_for(win_card_controller);
        const Instance& card = *blue_cards().back();
        // The key is built before the click, while the card is still known to be on offer. Card 9,
        // for example, gives "value/c9".
        const std::string key = "value/" + card_key(*player_card_of(card));
        click(card.bounds().centre());
        return key;
    }

    // The card needs an entry from before the match, since `at` throws for a missing key. A count
    // of "3" gives "4".
    std::string one_more(const std::string& key) const {
        return std::to_string(std::stoi(before.at(key)) + 1);
    }

    // Waits until the result can be confirmed, then expects exactly one blue card, in the single
    // place, and names it as the loss.
    CardNumber lost_card() {
        wait_for(obj_ok);
        EXPECT_EQ(blue_cards().size(), 1u);
        EXPECT_EQ(blue_cards().at(0)->position, single_card_place);
        return *player_card_of(*blue_cards().at(0));
    }

    // Checks the guards first, so a value that is right but wrongly signed fails too.
    Entries changes() const {
        EXPECT_TRUE(save.passes_all_guards());
        return save.changes_since(before);
    }

    // The entries that `changes` compares with. `reach` fills it; a test that starts its match in
    // another way has to fill it itself.
    Entries before;
};

TEST_F(Outcome, AWonLevelGivesOneCapturedCardAndOpensTheNext) {
    start();
    start_level(Level(2));
    // Level 1 is not cleared yet, so the click on level 2 leads nowhere and the room stays the
    // same.
    EXPECT_EQ(room(), room::levels);

    reach_in_level(Owner::player, 1);
    std::size_t captured = 0;
    for (const Field field : Field::all()) {
        // A captured card is one that the opponent placed and the player holds at the end. The
        // player's own cards do not count, nor do those that the opponent kept.
        captured += match().field_control[field] == Owner::opponent &&
                    match().position.board.field[field] == Owner::player;
    }
    wait_for(win_card_controller);
    EXPECT_EQ(blue_cards().size(), captured);
    EXPECT_TRUE(reads("+500"));
    // The result cannot be confirmed until a card has been chosen.
    EXPECT_FALSE(sees(obj_ok));

    for (const Instance* red : game().world().all()) {
        // Red cards are not on offer: clicking them must not use up the one choice.
        if (red->object().family == obj_c_c.family) click(red->bounds().centre());
    }
    const Instance& blue = *blue_cards().front();
    drag(blue, {500, 500});
    // Dragging must not pull the card out of its row, hence the check on y alone.
    EXPECT_EQ(blue.position.y, single_card_place.y);

    const std::string taken = take_a_card();
    // Once a card is taken, clicks on the five places must not add another; the comparison below
    // allows for one only.
    for (int place = 0; place < 5; ++place) click(row_place(place) + Point{80, 80});
    // The purse shows 800 after the 500 announced above, so it held 300 before.
    EXPECT_EQ(changes(),
              (Entries{{"levels/level_1", "1"}, {"value/m_n", "800"}, {taken, one_more(taken)}}));

    click(obj_ok);
    start_level(Level(2));
    EXPECT_EQ(match().level_number, 2);
}

TEST_F(Outcome, OnlyAFirstClearEarnsMarl) {
    save.set(entry::level(Level(5)), 1);
    reach_in_level(Owner::player, 5);
    // No card has been picked at this point, so this is about the win alone: a level cleared
    // before adds neither money nor an entry.
    EXPECT_THAT(changes(), IsEmpty());
}

TEST_F(Outcome, TheLastLevelEarnsBothGrantsAndADrawThatSurvivesAKill) {
    save.set_deck({140, 140, 120, 120, 119});
    reach_in_level(Owner::player, 60);
    // The win is stored with a draw still owed, before anything is clicked. From 300 the purse has
    // grown by 5500.
    EXPECT_EQ(changes(),
              (Entries{{"levels/level_60", "1"}, {"value/m_n", "5800"}, {"owed/buy_2", "1"}}));

    // The first start after the kill carries out the owed draw and shows it. The second goes to
    // the menu and leaves the file as it was, so the draw is not given twice.
    start();
    EXPECT_EQ(dialog(), "");
    EXPECT_TRUE(sees(obj_coins));
    const std::string drawn = save.text();
    start();
    EXPECT_TRUE(sees(menu_controller));
    EXPECT_EQ(save.text(), drawn);
}

TEST_F(Outcome, ALostLevelEmptiesTheSlotOfACapturedCard) {
    reach_in_level(Owner::opponent, 30);
    // A copy, because the game runs on while `lost_card` waits.
    const Board board = match().position.board;
    const CardNumber lost = lost_card();
    // The card's number serves as the slot's number here, which works because slot 1 of the
    // starting deck holds card 1, slot 2 card 2 and so on.
    EXPECT_EQ(changes(), (Entries{{"settings/set_" + std::to_string(lost.value()), ""}}));
    // The lost card must be one that lay on the board in the opponent's hands at the end, not just
    // any card of the deck.
    EXPECT_TRUE(std::ranges::any_of(Field::all(), [&](Field field) {
        return board.field_card[field] == index_of(lost) && board.field[field] == Owner::opponent;
    }));

    click(obj_ok);
    EXPECT_TRUE(sees(obj_must_choose));
    // With a slot empty, neither mode can be entered until the player has chosen a card.
    for (const ObjectId mode : {obj_play, obj_online}) click(mode);
    EXPECT_EQ(room(), room::menu);
}

TEST_F(Outcome, ADrawChangesNothing) {
    reach_in_level(Owner::none, 1);
    wait_for(obj_ok);
    EXPECT_TRUE(reads("DRAW"));
    EXPECT_THAT(changes(), IsEmpty());
}

TEST_F(Outcome, ARandomBattleCostsASpareCopyElseASlotAndAWinEarnsMarl) {
    save.edit([](SaveFile& file) {
        // With no spare copies at all, the only copies of card 9 are the five in the deck, so the
        // first loss has to come out of a slot.
        for (const CardNumber card : CardNumber::all()) file.guarded_write(entry::count(card), 0);
    });
    save.set_deck({9, 9, 9, 9, 9});
    reach(Owner::opponent, [&] { start_random_battle(); });
    EXPECT_EQ(lost_card(), CardNumber(9));
    EXPECT_EQ(changes(), (Entries{{"settings/set_1", ""}}));

    // Now there are three spares: the loss brings them to two and leaves the slots alone.
    save.set(entry::count(CardNumber(9)), 3);
    reach(Owner::opponent, [&] { start_random_battle(); });
    EXPECT_EQ(changes(), (Entries{{"value/c9", "2"}}));

    reach(Owner::player, [&] { start_random_battle(); });
    // `reach` noted the entries again, so only this win's 500 shows and not the two losses before
    // it.
    EXPECT_EQ(changes(), (Entries{{"value/m_n", "800"}}));
}

TEST_F(Outcome, ALadderStepGivesItsRewardOrCostsNothing) {
    reach(Owner::opponent, [&] { start_challenge_step(); });
    wait_for(obj_ok);
    // A lost step leaves the ladder where it was and takes no card.
    EXPECT_THAT(changes(), IsEmpty());

    // The reward is kept as the step is decided, since the step cannot be played again; the
    // click that takes it adds nothing more.
    const Entries won{{"levels/challenge", "2"}, {"value/c121", "1"}};
    reach(Owner::player, [&] { start_challenge_step(); });
    EXPECT_EQ(changes(), won);
    take_a_card();
    EXPECT_EQ(changes(), won);
    click(obj_ok);
    // After the step the match holds the player's own deck again, not the cards lent for the step.
    EXPECT_EQ(match().set, deck_of({1, 2, 3, 4, 5}));

    reach(Owner::player, [&] { start_challenge_step(); });
    // Restarts without taking the card. The reward must be there all the same, and leaving at this
    // point must not be punished.
    start();
    EXPECT_EQ(dialog(), "");
    EXPECT_EQ(changes(), (Entries{{"levels/challenge", "3"}, {"value/c122", "1"}}));
}

TEST_F(Outcome, TheLaddersTenthAndLastStepsEarnGrants) {
    save.set(entry::challenge(), 10);
    reach(Owner::player, [&] { start_challenge_step(); });
    // Here the reward card is 120 plus the step: step 10 gives `c130`, and the ladder moves on to
    // 11.
    EXPECT_EQ(changes(),
              (Entries{{"levels/challenge", "11"}, {"owed/buy_4", "1"}, {"value/c130", "1"}}));

    // The first grant is cleared, since an entry that is "1" before and after would not count as a
    // change in the next match.
    save.set(entry::owed(Draw::buy_4), 0);
    save.set(entry::challenge(), 20);
    reach(Owner::player, [&] { start_challenge_step(); });
    take_a_card();
    // The last step adds 5000 to the purse's 300, on top of the owed draw and the card.
    EXPECT_EQ(changes(), (Entries{{"levels/challenge", "21"},
                                  {"owed/buy_4", "1"},
                                  {"value/m_n", "5300"},
                                  {"value/c140", "1"}}));

    click(obj_ok);
    click(obj_ok);
    // At 21 the ladder is past its last step, so the button answers with a message and no match
    // begins.
    start_challenge_step();
    EXPECT_EQ(dialog(), "You have defeated Nocterra!");
    EXPECT_EQ(room(), room::challenge);
}

TEST_F(Outcome, TrainingNeverWritesTheSaveFile) {
    save.edit([](SaveFile& file) { save_switch(file, training_switch, true); });
    // The switch is stored first and only then is the count set to 0. It is compared again after a
    // win and a loss in each of the three modes.
    disk.calls_left = 0;
    for (const Owner winner : {Owner::player, Owner::opponent}) {
        for (const auto& begin : std::vector<std::function<void()>>{
                 [&] { start_level(Level(1)); }, [&] { start_random_battle(); },
                 [&] { start_challenge_step(); }}) {
            reach(winner, begin);
            wait_for(obj_ok);
            // In training there is no card to win or to lose, so the result shows none.
            EXPECT_THAT(blue_cards(), IsEmpty());
            click(obj_ok);
        }
    }
    EXPECT_EQ(disk.calls_left, 0);
}

/// Each card of the deck has a spare copy too: a level takes the copy that it played with, from the
/// deck, and a random battle takes a spare.
TEST_F(Outcome, AKillInMidMatchCostsOneCardOfTheHandOnce) {
    save.set_deck({1, 2, 3, 4, 5});
    for (int card = 1; card <= 5; ++card) save.set(entry::count(CardNumber(card)), 1);
    start();
    for (const bool is_level : {true, false}) {
        before = save.entries();
        const Copies copies = owned_copies(save.read());
        is_level ? start_level(Level(1)) : start_random_battle();
        // Copied now, because the restart replaces the match that holds it.
        const Deck hand = match().set;
        // Starting again in mid-match stands for the kill. The next start must find nothing more
        // to punish.
        start();
        EXPECT_EQ(dialog(), game().words.word_punish_text);
        start();
        EXPECT_EQ(dialog(), "");

        const Copies owned = owned_copies(save.read());
        // The count covers slots as well as spares, so a card lost in either way shows up as a
        // difference here.
        const auto lost =
            std::ranges::find_if(hand, [&](auto card) { return owned[*card] != copies[*card]; });
        ASSERT_NE(lost, hand.end());
        const std::string key = card_key(**lost);
        // Looks in the entries from before the match, since the slot may be empty by now.
        const auto slot = std::ranges::find_if(before, [&](const auto& entry) {
            return entry.first.starts_with("settings/set_") && entry.second == key;
        });
        ASSERT_NE(slot, before.end());
        const Entries taken =
            is_level ? Entries{{slot->first, ""}} : Entries{{"value/" + key, "0"}};
        EXPECT_EQ(changes(), taken);
    }

    // A ladder step stakes no card, so breaking it off costs nothing.
    before = save.entries();
    start_challenge_step();
    start();
    EXPECT_THAT(changes(), IsEmpty());
}

/// A stake is believed by its guard alone. One whose guard is damaged is told and kept like any
/// damaged entry.
TEST_F(Outcome, AStakeThatFailsItsGuardTakesNothing) {
    save.set_deck({31, 32, 33, 34, 35});
    struct Edit {
        const char* name;
        // Gets the whole file to change, with the stake's line and its guard as they stand in it.
        std::function<void(std::string&, const std::string& line, const std::string& guard)> make;
        // Whether the start should report the file as damaged and set a copy aside. In either case
        // the stake must take nothing.
        bool damaged;
    };
    // Changes the first match only. The text sought has to be present, or `replace` throws for a
    // position out of range.
    const auto replace = [](std::string& text, const std::string& what, const std::string& with) {
        text.replace(text.find(what), what.size(), with);
    };
    const std::vector<Edit> edits{
        {"its card changed by a byte to another of the deck",
         [&](std::string& text, const std::string& line, const std::string&) {
             std::string other = line;
             // The deck is 31 to 35, so the result is another card of it: c33 becomes c31, and c31
             // becomes c32.
             other.back() = other.back() == '1' ? '2' : '1';
             replace(text, line, other);
         },
         false},
        {"its guard gone, as an earlier version wrote it",
         [&](std::string& text, const std::string&, const std::string& guard) {
             // The line breaks around the text tie it to a whole line, so the stake in the other
             // section is left alone.
             replace(text, "\nstake = " + guard + '\n', "\n");
         },
         false},
        {"cleared after it, in the same section",
         [&](std::string& text, const std::string& line, const std::string&) {
             // The second, empty line leaves the signed one in place above it, so the section
             // holds the key twice.
             replace(text, line + '\n', line + "\nstake = \n");
         },
         true},
        {"its guard cut short",
         [&](std::string& text, const std::string&, const std::string& guard) {
             replace(text, "\nstake = " + guard, "\nstake = " + guard.substr(0, 20));
         },
         true},
    };
    for (const Edit& edit : edits) {
        start();
        // Noted before the match begins, so a stake left in the file would show as a change.
        before = save.entries();
        start_level(Level(1));
        kill();
        std::string text = save.text();
        const std::string line = "stake = " + *save.read().plain().read("match", "stake");
        // The first edit relies on the line ending in the number of a card from this deck.
        ASSERT_TRUE(line.starts_with("stake = level c3")) << line;
        edit.make(text, line, save.read().plain().read("key", "stake").value_or(""));
        save.set_text(text);

        start();
        EXPECT_EQ(dialog(), edit.damaged ? game().words.save_repaired + ' ' +
                                               (save.path() / "Init.ini.damaged-1").string()
                                         : "")
            << edit.name;
        EXPECT_EQ(match().set, deck_of({31, 32, 33, 34, 35})) << edit.name;
        EXPECT_THAT(changes(), IsEmpty()) << edit.name;
        EXPECT_EQ(exists(save.path() / "Init.ini.damaged-1"), edit.damaged) << edit.name;
        kill();
        // Cleared away so that the next edit's copy gets the number 1 again, which the checks
        // above expect.
        remove(save.path() / "Init.ini.damaged-1");
    }
}

TEST_F(Outcome, AKillOnceItIsDecidedIsNeitherPunishedNorAWayOut) {
    reach_in_level(Owner::opponent, 30);
    start();
    EXPECT_EQ(dialog(), "");
    // The lost card is gone from the deck after the restart, so killing the game does not win it
    // back, yet no second card is taken.
    EXPECT_EQ(cards_in(match().set), 4);
}

TEST_F(Outcome, AMatchDecidedOnADiskThatFilledIsNeverPunished) {
    save.set(entry::level(Level(29)), 1);
    for (const Owner winner : {Owner::player, Owner::opponent}) {
        for (const bool is_level : {true, false}) {
            reach(winner, [&] {
                // An attempt with the wrong winner leaves the disk full, so room is made before
                // the match starts and taken away once it has. The start is stored and the end is
                // not.
                disk.full = false;
                is_level ? start_level(Level(30)) : start_random_battle();
                disk.full = true;
            });
            wait_for(obj_ok);
            EXPECT_TRUE(reads(game().words.save_failed)) << is_level;
            EXPECT_THAT(blue_cards(), IsEmpty());

            disk.full = false;
            start();
            EXPECT_EQ(dialog(), "") << is_level;
            // A match whose end could not be stored counts for nothing: no card or money is won,
            // and none is lost.
            EXPECT_THAT(changes(), IsEmpty());
        }
    }
}

/// The disk refuses writes from the middle of the match on, so that not even the copy for its end
/// can be put in place, and takes them again before the game closes. The game keeps the end of the
/// match until it is stored: with the next change that is, or at the latest as the game closes.
TEST_F(Outcome, AMatchDecidedOnADiskThatRefusedWritesIsStoredOnceItTakesThem) {
    save.set(entry::level(Level(29)), 1);
    for (const Owner winner : {Owner::player, Owner::none, Owner::opponent}) {
        for (const bool by_a_change : {true, false}) {
            const auto mode = testing::Message()
                              << static_cast<int>(winner) << (by_a_change ? ", a change" : "");
            // The round before may have left the music off. It has to be on for the click below to
            // be a change to "0".
            save.edit([](SaveFile& file) { save_switch(file, music_switch, true); });
            reach(winner, [&] {
                start_level(Level(30));
                // Only set once the match has begun, as a staked match does not start on a disk
                // that refuses writes.
                disk.read_only = true;
            });
            wait_for(obj_ok);
            EXPECT_TRUE(reads(game().words.save_failed + " (Read-only file system)")) << mode;
            EXPECT_THAT(blue_cards(), IsEmpty()) << mode;
            disk.read_only = false;
            Entries changed;
            if (by_a_change) {
                answer("");
                click(obj_ok);
                click(obj_options);
                click(obj_music);
                changed = {{"settings/music", "0"}};
                // Killing the game rules out a store on closing, so the change of the music alone
                // has to have carried the end of the match with it.
                kill();
            } else {
                close();
            }
            // The expected difference is the same for all three winners: even a win brings no
            // reward when its end was refused.
            EXPECT_EQ(changes(), changed) << mode;
            start();
            EXPECT_EQ(dialog(), "") << mode;
            // Compared again because the start is where a stake left behind would be punished.
            EXPECT_EQ(changes(), changed) << mode;
        }
    }
}

/// The disk fills as the match begins: before the first file that it writes, or after it.
/// Whether the decided copy, the stake, or the copy alone cannot be stored, no stake is written.
TEST_F(Outcome, AStakedMatchBeginsOnlyOnceItsDecidedCopyIsStored) {
    const std::filesystem::path copy = save.path() / "Init.ini.decided";
    struct Trouble {
        const char* name;
        std::function<void()> make;
        const char* reason;
    };
    // Gives the first files room, then refuses the given number, then gives room again. With (1,
    // 1000) file 1 is stored and files 2 to 1001 are not; with (0, 1) only the first fails. The
    // count restarts with each call of `make`, which puts a fresh hook in place.
    const auto full_after = [this](int files_with_room, int files_without) {
        return [this, files_with_room, files_without] {
            disk.before_each_file = [this, files = 0, files_with_room, files_without]() mutable {
                ++files;
                disk.full = files > files_with_room && files <= files_with_room + files_without;
            };
        };
    };
    const std::vector<Trouble> troubles{
        {"a full disk", full_after(0, 1'000), "No space left on device"},
        {"a disk that fills after the copy", full_after(1, 1'000), "No space left on device"},
        {"a disk that fails for the copy alone", full_after(0, 1), "No space left on device"},
        {"a folder in the way of the copy", [&] { std::filesystem::create_directory(copy); },
         "Is a directory"},
    };
    start();
    for (const Trouble& trouble : troubles) {
        for (const bool is_level : {true, false}) {
            before = save.entries();
            trouble.make();
            is_level ? start_level(Level(1)) : start_random_battle();
            wait(2);
            // The match must not begin at all: the player stays in the room from which it was
            // started.
            EXPECT_EQ(room(), is_level ? room::levels : room::menu) << trouble.name;
            EXPECT_EQ(dialog(), game().words.save_failed + " (" + trouble.reason + ")")
                << trouble.name;
            // Asks for a regular file, because in the last case a folder of that name is meant to
            // be there.
            EXPECT_FALSE(is_regular_file(copy)) << trouble.name;
            EXPECT_THAT(changes(), IsEmpty()) << trouble.name;

            // The hook goes first, since it sets `full` anew with each file and would undo the
            // next line.
            disk.before_each_file = [] {};
            disk.full = false;
            // Also removes the folder of the last case, which is empty, so the next round finds
            // the place free.
            remove(copy);
            start();
            EXPECT_EQ(dialog(), "") << trouble.name;
            EXPECT_THAT(changes(), IsEmpty()) << trouble.name;
        }
    }
}

TEST(Captured, EachFieldCountsOnceAndOnlyIfTheOtherSidePlacedIt) {
    const CardIndex card(4);
    MatchGlobals match;
    const auto put = [&](int field, Owner placer, Owner holder) {
        match.position.board.field_card[Field(field)] = card;
        match.field_control[Field(field)] = placer;
        match.position.board.field[Field(field)] = holder;
    };
    // The same card lies on three fields, but only field 6 was placed by one side and is held by
    // the other.
    put(1, Owner::opponent, Owner::opponent);
    put(2, Owner::player, Owner::player);
    put(6, Owner::player, Owner::opponent);

    EXPECT_FALSE(claim_captured(match, Owner::player, card));
    EXPECT_TRUE(claim_captured(match, Owner::opponent, card));
    // Field 6 was used up by the claim before, so a second copy of the card cannot be claimed for
    // it.
    EXPECT_FALSE(claim_captured(match, Owner::opponent, card));
}

} // namespace
} // namespace tessarim
