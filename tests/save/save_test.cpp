/*
 * Plays the game against a real save folder and checks what is stored, believed, repaired or
 * refused. The Save fixture joins the scripted player with the folder and a disk whose failures
 * can be set, and most tests follow one path: prepare the file's text, start the game, click, then
 * compare the file, the game's state and the dialog. An entry counts only if its value fits the
 * MD5 guard kept beside it, so tests that forge a value decide whether to sign it too. A running
 * game holds its folder, which is why kill comes before many changes to the files.
 */
#include <gmock/gmock.h>

#include <sys/stat.h>

#include <fstream>

#include "save/collection.h"
#include "save/grants.h"
#include "save/levels.h"
#include "save/options.h"
#include "save/save_store.h"
#include "save/stakes.h"
#include "support/player.h"
#include "support/save_folder.h"

namespace tessarim {
namespace {

using test::deck_of;
using testing::HasSubstr;
using testing::ThrowsMessage;

struct Save : testing::Test, test::Player {};

TEST_F(Save, TheFirstStartSeedsEveryEntryInThePlainFormat) {
    start();
    EXPECT_TRUE(save.passes_all_guards());
    EXPECT_EQ(game().wallet.money, 300);
    EXPECT_EQ(match().set, deck_of({1, 2, 3, 4, 5}));
    // Cards 1 to 5 are in the deck and do not count as spare, so the first five are 0 and the next
    // five 1.
    EXPECT_EQ(spare_copies(save.read()), (Copies{{0, 0, 0, 0, 0, 1, 1, 1, 1, 1}}));

    // The expected lines below are built with md5_hex itself, so it is first checked against a
    // known digest.
    ASSERT_EQ(md5_hex("abc"), "900150983cd24fb0d6963f7d28e17f72");
    const GuardStrings& guards = save.guards();
    // A guard is the MD5 of a secret string followed by the value, and for counts and levels by
    // the entry's name first: one copy of c6 signs "c61", and level 7 at 0 signs "70". The deck
    // slots each have a string of their own.
    for (const std::string& line : std::vector<std::string>{
             "m_n = 300", "set_2 = c2", "m_n = " + md5_hex(guards.money + "300"),
             "c6 = " + md5_hex(guards.money + "c61"), "level_7 = " + md5_hex(guards.level + "70"),
             "challenge = " + md5_hex(guards.level + "challenge1"),
             "set_2 = " + md5_hex(guards.set[DeckSlot(2)] + "c2")}) {
        // The line ends on both sides make it a whole line, so "m_n = 300" is not found inside
        // "m_n = 3000".
        EXPECT_THAT(save.text(), HasSubstr('\n' + line + '\n'));
    }
}

TEST_F(Save, OnlyAWholeNumberInRangeCanPassItsGuard) {
    for (const std::string value :
         {"abc", "-5", "1.5", "1e99", "", "12x", "99999999999999999999", "4000000000"}) {
        // Each bad value is signed once as written and once as "0", so a reader that turned "abc"
        // into 0 before checking the guard would be caught as well.
        for (const std::string& signed_value : {value, std::string("0")}) {
            SaveFile file("[value]\nm_n = " + value +
                              "\n[key]\nm_n = " + md5_hex(save.guards().money + signed_value),
                          save.guards());
            EXPECT_FALSE(file.guarded_update(entry::balance(), +1).written) << value;
            // A refused update must leave the file as it was, with nothing to store.
            EXPECT_FALSE(file.plain().is_changed());
        }
    }
    // The largest number itself is in range, as a balance and as a count.
    for (const GuardedEntry& entry : {entry::balance(), entry::count(CardNumber(5))}) {
        SaveFile file("", save.guards());
        file.guarded_write(entry, SaveFile::largest_number);
        // Read back from the text through a second SaveFile, so the number has to survive both
        // writing and parsing.
        EXPECT_EQ(SaveFile(file.plain().text(), save.guards()).check(entry),
                  SaveFile::largest_number)
            << entry.key;
    }
}

TEST_F(Save, EditedEntriesCountForNothing) {
    save.set(entry::level(Level(3)), 1);
    save.set(entry::level(Level(7)), 5);
    // The value changes while its guard stays, so the entry no longer passes. Level 7 remains the
    // highest that does, and its 5 counts as cleared just as a 1 would.
    save.tamper(entry::level(Level(9)), "1");
    save.tamper(entry::balance(), "99999");
    save.tamper(entry::challenge(), "20");
    save.edit([&](SaveFile& file) {
        file.plain().write("settings", "set_1", "c140");
        file.plain().write("settings", "set_2", "c141");
        // This slot is signed correctly, but there is no card 141, so a passing guard alone is not
        // enough. Slot 1 names a real card under the old guard; both end up empty.
        file.plain().write("key", "set_2", md5_hex(save.guards().set[DeckSlot(2)] + "c141"));
    });
    start();
    EXPECT_EQ(dialog(), "");
    EXPECT_EQ(game().wallet.money, 0);
    EXPECT_EQ(match().set, deck_of({0, 0, 3, 4, 5}));
    EXPECT_EQ(check_clear_levels(save.read()), 7);
    EXPECT_EQ(challenge_step(save.read()), ChallengeStep(1));
}

TEST_F(Save, AFailureAtAnyStepOfAWriteLeavesTheOldStateOrTheNewAndIsTold) {
    save.set(entry::balance(), 300);
    const std::string old_state = save.text();
    bool kept_the_old = false;
    // Each round allows one more disk call than the last before the disk fails: none, then one,
    // then two. The loop ends with the first purchase that goes through without using up its
    // allowance.
    for (int calls = 0;; ++calls) {
        save.set_text(old_state);
        // The limit is lifted for the start and set only just before the purchase, so that the
        // failure falls inside that one write.
        disk.calls_left.reset();
        start();
        click(obj_shop);
        disk.calls_left = calls;
        click(mass_p(CardIndex(0)));

        const bool is_old = save.text() == old_state;
        kept_the_old |= is_old;
        EXPECT_TRUE(save.passes_all_guards()) << calls;
        // The count, the balance and the game's own wallet must agree on one state. Card 1 costs
        // 100, so it is either no copy and 300 or one copy and 200, and no mix of the two.
        EXPECT_EQ(save.read().check(entry::count(CardNumber(1))), is_old ? 0 : 1);
        EXPECT_EQ(save.read().check(entry::balance()), is_old ? 300 : 200);
        EXPECT_EQ(game().wallet.money, is_old ? 300 : 200);
        // Only the save itself may remain, with no temporary file beside it after a failure.
        EXPECT_EQ(std::distance(std::filesystem::directory_iterator(save.path()), {}), 1);
        // Up to the folder's sync, which comes last and cannot undo the change.
        EXPECT_EQ(dialog(), is_old ? game().words.save_failed + " (No space left on device)" : "")
            << calls;
        if (disk.calls_left >= 0) break;
    }
    // Makes sure that the loop met at least one real failure.
    EXPECT_TRUE(kept_the_old);
    EXPECT_EQ(dialog(), "");
}

TEST_F(Save, AnOpeningWritesOnlyChangesAndKeepsWhatItDoesNotKnow) {
    save.set(entry::balance(), 300);
    // The length is given because the literal holds a zero byte, where the string would otherwise
    // end. The 21 bytes take in the unknown section, the zero byte and the entry.
    save.set_text(std::string("[later]\n\0\nWish = a b\n", 21) + save.text());
    // With no disk call allowed, any write would bring up the failure dialog. Opening a save that
    // needs no repair and storing an unchanged deck must therefore write nothing.
    disk.calls_left = 0;
    start();
    click(obj_cards);
    click(obj_save_cards);
    EXPECT_EQ(dialog(), "");

    disk.calls_left.reset();
    click(obj_back_b);
    click(obj_options);
    click(obj_music);
    EXPECT_EQ(save.entries().at("later/Wish"), "a b");
    EXPECT_TRUE(save.passes_all_guards());
}

TEST_F(Save, AFileInWhichNothingPassesIsSetAsideAndNeverOverwritten) {
    for (const std::string number : {"1", "2"}) {
        kill();
        save.set_text("rubbish " + number);
        start();
        EXPECT_THAT(dialog(), HasSubstr("Init.ini.damaged-" + number));
        EXPECT_TRUE(save.passes_all_guards());
    }
    EXPECT_EQ(read_file(save.path() / "Init.ini.damaged-1"), "rubbish 1");

    // A link under the next name is no copy, even where it names the file.
    kill();
    // Followed, this link would lead to the very text that is to be kept and could pass for a
    // finished copy. So number 3 is passed over, and the check below looks at the entry itself and
    // not at what it points to.
    create_symlink(save.file(), save.path() / "Init.ini.damaged-3");
    save.set_text("rubbish 3");
    start();
    EXPECT_THAT(dialog(), HasSubstr("Init.ini.damaged-4"));
    EXPECT_TRUE(is_regular_file(symlink_status(save.path() / "Init.ini.damaged-4")));
    EXPECT_EQ(read_file(save.path() / "Init.ini.damaged-4"), "rubbish 3");
}

TEST_F(Save, AnUnreadableFileAndASecondGameAreRefused) {
    create_directory(save.file());
    EXPECT_THAT([&] { start(); }, ThrowsMessage<std::runtime_error>(
                                      HasSubstr("cannot read " + save.file().string())));
    EXPECT_TRUE(is_directory(save.file()));

    remove(save.file());
    start();
    // The first game is still running here and holds the folder.
    EXPECT_THAT([&] { Driver(options, http, disk); },
                ThrowsMessage<std::runtime_error>(HasSubstr("another game")));
}

TEST_F(Save, AFolderThatCannotBeWrittenIsRefusedWithOrWithoutASave) {
    disk.read_only = true;
    for (const bool has_save : {false, true}) {
        if (has_save) save.set(entry::balance(), 300);
        const std::string before = save.text();
        EXPECT_THAT([&] { start(); }, ThrowsMessage<std::system_error>(HasSubstr(
                                          "cannot write in the save folder " +
                                          save.path().string() + ": Read-only file system")));
        EXPECT_EQ(save.text(), before);
    }
}

TEST_F(Save, APartlyDamagedFileIsKeptAsItWasAndTold) {
    save.set_deck({7, 8, 9, 10, 11});
    const std::string whole = save.text();
    for (const std::size_t percent : {95, 60, 30}) {
        kill();
        const std::string damaged = whole.substr(0, whole.size() * percent / 100);
        save.set_text(damaged);
        start();
        EXPECT_THAT(dialog(), HasSubstr("Init.ini.damaged-")) << percent;
        // The folder holds the save and its numbered copies, so the entries less one give the
        // newest number: two entries in the first round mean damaged-1.
        const auto copies = std::distance(std::filesystem::directory_iterator(save.path()), {});
        EXPECT_EQ(read_file(save.path() / ("Init.ini.damaged-" + std::to_string(copies - 1))),
                  damaged);
        EXPECT_TRUE(save.passes_all_guards());

        // The start before this one has stored the repaired file, so there is nothing left to
        // tell.
        start();
        EXPECT_EQ(dialog(), "");
    }
    // An edited value is no damage.
    save.set_text(whole);
    save.tamper(entry::balance(), "100000");
    start();
    EXPECT_EQ(dialog(), "");
}

/// Editors may leave out the final line end, or write CRLF without the last one. That is no damage:
/// the last line counts as any other, be it a claim, a deck slot or an option.
TEST_F(Save, AFileWithNoFinalLineEndIsReadWholeAndSilently) {
    save.set_deck({7, 8, 9, 10, 11});
    const Claim claim{1, std::string(32, 'a'), Prospects{{CardNumber(3)}, {CardNumber(8)}}};
    save.edit([&](SaveFile& file) {
        write_claim(file, claim);
        save_switch(file, training_switch, true);
    });
    const std::string whole = save.text();
    // Moves the [settings] section to the end of the text, so that one of its lines becomes the
    // last. A line given as slot_first goes to the top of the section, which leaves a deck slot at
    // its end instead of the training option.
    const auto with_settings_last = [&](const std::string& slot_first) {
        std::string text = whole;
        const std::size_t begin = text.find("[settings]\n");
        // Relies on a section after [settings]; without one, npos + 1 would wrap to 0. The
        // assertion below shows that the claim ends the file and not a setting.
        const std::size_t end = text.find("\n[", begin) + 1;
        std::string settings = text.substr(begin, end - begin);
        text.erase(begin, end - begin);
        if (!slot_first.empty()) {
            settings.erase(settings.find(slot_first), slot_first.size());
            settings.insert(std::string("[settings]\n").size(), slot_first);
        }
        return text + settings;
    };
    ASSERT_TRUE(whole.ends_with("\nclaim = 1 " + claim.receipt + " c3 c8\n"));
    const std::vector<std::pair<const char*, std::string>> lasts{
        {"a claim", whole},
        {"an option", with_settings_last("")},
        {"a deck slot", with_settings_last("training = 1\n")},
    };
    for (const auto& [last, text] : lasts) {
        std::string with_crlf;
        for (const char c : text) with_crlf += c == '\n' ? std::string("\r\n") : std::string(1, c);
        // Takes off only the final line end: one byte from the plain text, two from the CRLF form.
        for (const std::string& unended :
             {text.substr(0, text.size() - 1), with_crlf.substr(0, with_crlf.size() - 2)}) {
            const auto mode = testing::Message()
                              << last << (unended.find('\r') == unended.npos ? "" : ", CRLF");
            kill();
            save.set_text(unended);
            start();
            wait(10);
            EXPECT_EQ(dialog(), "") << mode;
            EXPECT_FALSE(exists(save.path() / "Init.ini.damaged-1")) << mode;
            // The file must stay as it was to the byte. Not even the absent line end may be added.
            EXPECT_TRUE(save.text() == unended) << mode;
            EXPECT_EQ(match().set, deck_of({7, 8, 9, 10, 11})) << mode;
            EXPECT_TRUE(game().settings.training_on) << mode;
            const std::optional<Claim> kept = read_claim(save.read());
            EXPECT_TRUE(kept && kept->prospects == claim.prospects) << mode;
        }
    }
}

TEST_F(Save, ALinkIsFollowedAndWhatIsNoSaveFileIsRefused) {
    const test::SaveFolder elsewhere;
    save.set(entry::balance(), 300);
    rename(save.file(), elsewhere.file());
    // The purchase has to go through the link: the link stays a link, and the file in the other
    // folder gets the new balance.
    create_symlink(elsewhere.file(), save.file());
    start();
    click(obj_shop);
    click(mass_p(CardIndex(0)));
    EXPECT_TRUE(is_symlink(save.file()));
    EXPECT_EQ(elsewhere.read().check(entry::balance()), 200);
    kill();

    remove(save.file());
    // Opening a pipe that has no writer waits for one, so the kind of file must be found out
    // without such a wait or the test would hang here.
    mkfifo(save.file().c_str(), 0600);
    EXPECT_THAT([&] { start(); }, ThrowsMessage<std::system_error>(
                                      HasSubstr(save.file().string() + ": not a regular file")));

    remove(save.file());
    // This device can be read without end, so its kind has to be checked before anything tries to
    // read it whole.
    create_symlink("/dev/zero", save.file());
    EXPECT_THAT([&] { start(); }, ThrowsMessage<std::system_error>(
                                      HasSubstr(save.file().string() + ": not a regular file")));

    remove(save.file());
    std::filesystem::copy_file(elsewhere.file(), save.file());
    // Only the size matters; the file grows by zero bytes behind a save that would pass.
    std::filesystem::resize_file(save.file(), 300'000'000);
    EXPECT_THAT([&] { start(); }, ThrowsMessage<std::system_error>(HasSubstr(
                                      save.file().string() + ": far larger than any save file")));
}

/// Each is kept in a copy beside the file, on a disk with room and on a full one, and the file that
/// the game repaired is whole at the next start. Where the disk has no hard links and the copy
/// cannot be written, nothing is written over the file.
TEST_F(Save, ADamagedFileIsKeptAsItWasAndToldTruthfullyWhateverTheDisk) {
    save.set_deck({7, 8, 9, 10, 11});
    save.set(entry::count(CardNumber(77)), 2);
    save.set(entry::balance(), 12'345);
    save.edit([](SaveFile& file) { write_stake(file, {Stake::Mode::random, CardNumber(77)}); });
    const std::string staked = save.text();
    save.edit(clear_stake);
    const std::string whole = save.text();
    const std::string no_space = " (No space left on device)";
    // A new game that could not be stored has no cards, and is helped to some as any would be.
    const auto dialogs = [this] {
        std::vector<std::string> texts;
        for (; !dialog().empty(); answer("")) texts.push_back(dialog());
        std::erase(texts, game().words.rescue);
        return texts;
    };
    const auto in_other_letters = [&](const std::string& name, const std::string& as) {
        std::string text = whole;
        return text.replace(text.find(name), name.size(), as);
    };
    // Adds a second [value] section whose balance does not fit the guard for 12345. The earlier
    // one that passes has to win, not simply the last in the file.
    const std::string failing_balance = whole + "[value]\nm_n = 1\n";
    std::string with_lone_crs = failing_balance;
    std::ranges::replace(with_lone_crs, '\n', '\r');
    // The text with a line added after the first that reads `line`.
    const auto with_after = [](std::string text, const std::string& line,
                               const std::string& added) {
        return text.insert(text.find(line + '\n') + line.size() + 1, added + '\n');
    };
    const auto balance_guard = [&](const std::string& value) {
        return "m_n = " + md5_hex(save.guards().money + value);
    };
    // Here both balances have a fitting guard, 500 and its guard standing first in their sections.
    // The later one, 12345, must count.
    const std::string earlier_balance =
        with_after(with_after(whole, "[value]", "m_n = 500"), "[key]", balance_guard("500"));
    const test::SaveFolder elsewhere;
    struct Damage {
        const char* name;
        std::string text;
        bool behind_a_link;
        // False where the damage reaches the deck, so its slots cannot all be expected back.
        bool keeps_the_deck = true;
    };
    // The offsets cut inside a value. The slot is left as "set_5 = c", which names no card. The
    // stake is left as "stake = random c7", which names a real one that is in the deck, so only
    // the guard keeps card 7 from being lost.
    const std::vector<Damage> damages{
        {"cut inside the last slot", whole.substr(0, whole.rfind("\nset_5 = c11") + 10), false,
         false},
        {"two saves", whole + whole, false},
        {"no match section", whole.substr(0, whole.find("[match]")), false},
        {"cut behind a link", whole.substr(0, whole.size() * 6 / 10), true, false},
        {"nothing that passes behind a link", "rubbish", true, false},
        {"a key in other letters", in_other_letters("\nc7 = ", "\nC7 = "), false},
        {"a section in other letters", in_other_letters("[owed]", "[OWED]"), false},
        {"a passing balance, then a failing one", failing_balance, false},
        {"the same with lone CRs as line ends", with_lone_crs, false},
        {"the same behind a byte-order mark", "\xEF\xBB\xBF" + failing_balance, false},
        {"cut inside the name of the card at stake",
         staked.substr(0, staked.find("stake = random c77") + 17), false},
        {"a passing balance, then a failing one, in one section",
         with_after(whole, "m_n = 12345", "m_n = 1"), false},
        {"a passing slot, then a failing one, in one section",
         with_after(whole, "set_5 = c11", "set_5 = c1"), false},
        {"an earlier balance that passes too", earlier_balance, false},
        {"the balance's guard, then another",
         with_after(whole, balance_guard("12345"), balance_guard("1")), false},
    };
    struct Ground {
        const char* name;
        bool full;
        // Whether the disk can make hard links. With them the damaged text can be kept under a
        // second name even when the disk has no room for a new file.
        bool links;
        /// Full for the first file that is made, with room for those after it.
        bool full_at_first = false;
    };
    const std::vector<Ground> grounds{
        {"with room", false, true},
        {"full", true, true},
        {"full, with no hard links", true, false},
        {"with no hard links, full for the first file alone", false, false, true},
    };
    const std::filesystem::path copy = save.path() / "Init.ini.damaged-1";
    for (const Damage& damage : damages) {
        for (const Ground& ground : grounds) {
            const auto mode = testing::Message() << damage.name << ", " << ground.name;
            kill();
            // Empties the folder so that the numbering of copies starts again at 1 for each pair
            // of damage and disk.
            for (const auto& each : std::filesystem::directory_iterator(save.path())) remove(each);
            const std::filesystem::path target =
                damage.behind_a_link ? elsewhere.file() : save.file();
            std::ofstream(target, std::ios::binary) << damage.text;
            if (damage.behind_a_link) create_symlink(target, save.file());
            disk.full = ground.full;
            disk.no_links = !ground.links;
            // Called before each new file, with a count that lives in the lambda. On the last
            // ground it makes the disk full for the first file only, so the copy fails while a
            // later write of the save would succeed.
            disk.before_each_file = [&, files = 0]() mutable {
                if (ground.full_at_first) disk.full = files++ == 0;
            };

            start();
            EXPECT_EQ(is_symlink(save.file()), damage.behind_a_link) << mode;
            // No copy could be made, so neither the repair nor the purchase that follows may touch
            // the file, even where there is room again by then.
            if (!ground.links) {
                EXPECT_FALSE(exists(copy)) << mode;
                EXPECT_THAT(dialog(), HasSubstr(game().words.save_failed)) << mode;
                while (!dialog().empty()) answer("");
                click(obj_shop);
                click(mass_p(CardIndex(0)));
                EXPECT_TRUE(read_file(target) == damage.text) << mode;
                continue;
            }
            const bool nothing_passes = damage.text == "rubbish";
            // A file in which nothing passes is reported by the copy's bare name, a repaired one
            // by its full path. On a full disk the failed store is told before either.
            std::vector<std::string> told{nothing_passes
                                              ? game().words.save_set_aside + " Init.ini.damaged-1"
                                              : game().words.save_repaired + ' ' + copy.string()};
            if (ground.full) told.insert(told.begin(), game().words.save_failed + no_space);
            // On a full disk the repair cannot be stored, so the next start finds the damage
            // again; it tells so again, and the file is still kept under the one name. Nothing
            // else is told: a stake that could not be believed costs nothing.
            for (int start_on_full = 0; start_on_full < (ground.full ? 2 : 1); ++start_on_full) {
                if (start_on_full) start();
                // A copy made as a hard link shares its content with the save, so a repair written
                // into the old file, and not put in its place, would change the copy too.
                EXPECT_TRUE(read_file(copy) == damage.text) << mode;
                EXPECT_EQ(dialogs(), told) << mode;
                EXPECT_TRUE(nothing_passes || game().wallet.money == 12'345) << mode;
                EXPECT_TRUE(!damage.keeps_the_deck || match().set == deck_of({7, 8, 9, 10, 11}))
                    << mode;
                EXPECT_FALSE(exists(save.path() / "Init.ini.damaged-2")) << mode;
                EXPECT_TRUE(!ground.full || read_file(target) == damage.text) << mode;
            }
            if (ground.full) continue;
            EXPECT_TRUE(elsewhere.read().any_entry_passes() || !damage.behind_a_link) << mode;
            EXPECT_TRUE(save.passes_all_guards()) << mode;
            start();
            EXPECT_EQ(dialog(), "") << mode;
        }
    }
}

/// A link or a pipe there, as another program may have left it, is neither written through nor
/// waited for.
TEST_F(Save, WhatLiesUnderATemporaryNameIsReplacedNotWrittenThrough) {
    const test::SaveFolder elsewhere;
    elsewhere.set_text("someone else's");
    // Links both temporary names to a file in another folder, whose text would change if the game
    // wrote through them. An old entry is removed first, because a link cannot be made over an
    // existing name.
    const auto lay_traps = [&] {
        for (const char* name : {"Init.ini.new", "Init.ini.decided"}) {
            const std::filesystem::path trap = save.path() / name;
            remove(trap);
            create_symlink(elsewhere.file(), trap);
        }
    };
    start();
    lay_traps();
    click(obj_shop);
    click(mass_p(CardIndex(0)));
    EXPECT_EQ(game().wallet.money, 200);
    click(obj_back_b);
    // The purchase has used up the first trap. Starting a level stores a stake, which brings in
    // the second temporary name.
    lay_traps();
    start_level(Level(1));
    EXPECT_EQ(room(), room::game);
    EXPECT_FALSE(is_symlink(save.file()));
    EXPECT_TRUE(save.read().any_entry_passes());
    EXPECT_EQ(elsewhere.text(), "someone else's");

    kill();
    remove(save.path() / "Init.ini.new");
    // Opening a pipe for writing waits for a reader, so a game that opened this one would stand
    // still here and not fail.
    mkfifo((save.path() / "Init.ini.new").c_str(), 0600);
    start();
    // The game was killed in the middle of a level, so the stake stored at its start is collected
    // now.
    EXPECT_EQ(dialog(), game().words.word_punish_text);
    answer("");
    mkfifo((save.path() / "Init.ini.new").c_str(), 0600);
    click(obj_shop);
    click(mass_p(CardIndex(1)));
    EXPECT_EQ(dialog(), "");
    EXPECT_EQ(save.read().check(entry::count(CardNumber(2))), 1);
}

TEST_F(Save, ALeftoverOfAKilledGameGoesAtTheNextStartUnlessItMayStillBeNeeded) {
    for (const bool stake : {false, true}) {
        kill();
        save.edit([&](SaveFile& file) {
            // A stake in the save is what makes the decided copy worth keeping. Without one both
            // leftovers go.
            if (stake) write_stake(file, {Stake::Mode::level, CardNumber(1)});
        });
        for (const char* name : {"Init.ini.new", "Init.ini.decided"})
            std::ofstream(save.path() / name) << "left over";
        start();
        EXPECT_FALSE(exists(save.path() / "Init.ini.new"));
        EXPECT_EQ(exists(save.path() / "Init.ini.decided"), stake);
    }
}

/// The only good copy is never truncated: a rewrite that fails leaves the one before it.
TEST_F(Save, ADecidedCopyThatCannotBeRewrittenIsKept) {
    SaveStore store(save.path(), save.guards(), disk, [](const std::string&) {});
    store.prepare();
    // Gives the store the change that turns a save with an open stake into its decided form.
    // Closing the staked file below then writes that form beside the save.
    store.keep_decided(clear_stake);
    SaveFile staked = store.open();
    write_stake(staked, {Stake::Mode::level, CardNumber(1)});
    ASSERT_TRUE(store.close(staked));
    const auto copy = read_file(save.path() / "Init.ini.decided");
    ASSERT_TRUE(copy);

    // The first new file has room and the ones after it do not. So the save is stored and close
    // succeeds, while the rewrite of the decided copy fails and must leave the earlier one.
    disk.before_each_file = [this, files = 0]() mutable { disk.full = files++ >= 1; };
    SaveFile later = store.open();
    later.guarded_update(entry::balance(), +5);
    EXPECT_TRUE(store.close(later));
    EXPECT_EQ(read_file(save.path() / "Init.ini.decided"), copy);

    disk.full = true;
    // Works on a full disk because the decided copy is already written and only has to take the
    // place of the save. The stake is gone afterwards.
    EXPECT_TRUE(store.store_decided());
    EXPECT_FALSE(read_stake(save.read()));
}

/// The stake's guard covers its mode and its card, so no edit of a byte chooses another card to
/// lose.
TEST_F(Save, NoOneByteEditOfTheStakeTakesAnotherCard) {
    SaveFile staked("", save.guards());
    // The cards of the deck differ from the staked c33 in one digit, so a single changed byte can
    // name any of the others.
    const Deck deck = deck_of({31, 32, 33, 34, 35});
    for (const DeckSlot slot : DeckSlot::all()) staked.guarded_write(slot, deck[slot]);
    write_stake(staked, {Stake::Mode::level, CardNumber(33)});
    const std::string text = staked.plain().text();
    const std::size_t line = text.find("stake = level c33\n");
    ASSERT_NE(line, text.npos);
    Deck without_the_stake = deck;
    without_the_stake[DeckSlot(3)].reset();
    // The line has 17 characters before its end, and each is tried with all 256 values. One of
    // these is the genuine byte, with which card 33 is taken; any other may take that card or
    // none.
    for (std::size_t at = line; at < line + 17; ++at) {
        for (int byte = 0; byte < 256; ++byte) {
            std::string edited = text;
            edited[at] = static_cast<char>(byte);
            SaveFile file(edited, save.guards());
            collect_stake(file);
            const Deck left = load_deck(file);
            EXPECT_TRUE(left == deck || left == without_the_stake) << at - line << ": " << byte;
        }
    }
}

TEST_F(Save, AnyArtSettingButZeroMeansHd) {
    // An absent line, a 5 and an x all mean hd, so flipping each of them writes 0. Only from 0
    // does a flip write 1.
    for (const auto& [line, art] : {std::pair{"", ArtSet::hd},
                                    {"hd = 5", ArtSet::hd},
                                    {"hd = x", ArtSet::hd},
                                    {"hd = 0", ArtSet::classic}}) {
        SaveFile file(std::string("[settings]\n") + line + '\n', save.guards());
        EXPECT_EQ(art_setting(file), art) << line;
        flip_art_setting(file);
        EXPECT_EQ(file.plain().read("settings", "hd"), art == ArtSet::hd ? "0" : "1");
    }
}

TEST(GuardStrings, AreRefusedUnlessEachHasItsLengthInLetters) {
    const test::SaveFolder scratch;
    const std::filesystem::path file = scratch.path() / "guards.ini";
    // Writes every other string at its right length and the one under test with the given value,
    // so a refusal can only come from that one. An empty value leaves its line out.
    const auto write_with = [&](const std::string& key, const std::string& value) {
        std::ofstream ini(file);
        ini << "[guards]\n";
        for (const auto& [each, letters] : {std::pair{"money", 39},
                                            {"level", 35},
                                            {"set_1", 29},
                                            {"set_2", 29},
                                            {"set_3", 29},
                                            {"set_4", 29},
                                            {"set_5", 29}}) {
            if (each != key) ini << each << " = " << std::string(letters, each[1]) << '\n';
        }
        if (!value.empty()) ini << key << " = " << value << '\n';
    };

    write_with("set_5", std::string(29, 'Z'));
    EXPECT_EQ(load_guard_strings(file).set[DeckSlot(5)], std::string(29, 'Z'));
    // In turn: one letter short, one too long, a digit at the right length, a letter outside ASCII
    // whose two bytes bring the length to 29, and no entry at all.
    for (const auto& [key, value] : {std::pair{"money", std::string(38, 'a')},
                                     {"level", std::string(36, 'a')},
                                     {"set_2", std::string(28, 'a') + "1"},
                                     {"set_4", std::string(27, 'a') + "\xC3\xA4"},
                                     {"set_5", std::string()}}) {
        write_with(key, value);
        EXPECT_THAT([&] { load_guard_strings(file); },
                    ThrowsMessage<std::runtime_error>(HasSubstr(std::string(key) + " must be")))
            << value;
    }
}

TEST(Draws, EachCardLevelHasItsShareOfTheRolls) {
    const auto levels_of_all_rolls = [](Draw draw) {
        std::vector<int> levels;
        for (int roll = 1; roll <= 100; ++roll)
            levels.push_back(card_level_of_roll(draw, roll).value());
        return levels;
    };
    // Spells out the level of each roll from the shares, going up one level per share. For buy_2
    // the rolls 1 to 20 give level 2, 21 to 40 level 3, 41 to 55 level 4, and roll 100 alone level
    // 11. Each list of shares has to add up to 100.
    const auto by_shares = [](int level, std::initializer_list<int> shares) {
        std::vector<int> levels;
        for (const int share : shares) levels.insert(levels.end(), share, level++);
        return levels;
    };
    EXPECT_EQ(levels_of_all_rolls(Draw::buy_2), by_shares(2, {20, 20, 15, 15, 10, 10, 5, 2, 2, 1}));
    EXPECT_EQ(levels_of_all_rolls(Draw::buy_4), by_shares(6, {25, 20, 15, 15, 10, 10, 5}));
}

} // namespace
} // namespace tessarim
