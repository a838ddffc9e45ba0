/*
 * Plays through the menus, the dialogs, the level select and the tutorial as a user would, judging
 * them by what is drawn, which room is open and what the save holds. Each start() begins the game
 * again over the same save and options, so whatever must outlive a run is checked after a second
 * start, and the language has to be set before it. Fades take time, which is why several tests
 * wait before they look or click.
 */
#include <gmock/gmock.h>

#include <set>

#include "screens/level_paging.h"
#include "support/player.h"

namespace tessarim {
namespace {

struct Menus : testing::Test, test::Player {};

TEST_F(Menus, OptionsTakeEffectAndOutliveTheGame) {
    start();
    click(obj_options);
    EXPECT_EQ(find(obj_hd_but).alpha, 0.7);
    const Sprite face = game().sprites.c[CardNumber(140)].blue;
    // One click flips each option, and obj_sounds comes first, so the whole run of clicks must
    // stay silent.
    for (const ObjectId option : {obj_sounds, obj_training, obj_music, obj_hd_but}) click(option);
    EXPECT_THAT(driver().take_sounds(), testing::IsEmpty());

    // The first pass checks the game in which the options were clicked, the second one the game
    // started at the end of the first pass. The settings are fetched anew each time for that
    // reason.
    for (int run = 0; run < 2; ++run) {
        const Settings& settings = game().settings;
        EXPECT_TRUE(settings.training_on && !settings.sounds_on && !settings.music_on);
        EXPECT_EQ(find(obj_hd_but).alpha, 0.3);
        EXPECT_EQ(game().runtime.sprites.image(face)->files.front().path, "2018/140_1.png");
        start();
        EXPECT_TRUE(reads("TRAINING MODE ON"));
        click(obj_options);
    }
}

TEST_F(Menus, TheResetAsksFirstAndTouchesOnlyTheCards) {
    save.set(entry::balance(), 1234);
    save.set(entry::level(Level(1)), 1);
    // Taken after the balance and the level are set but before the cards change, so matching it
    // again proves both that the cards were reset and that the rest was kept.
    const auto start_set = save.entries();
    save.set_deck({140, 0, 3, 4, 5});
    save.set(entry::count(CardNumber(99)), 4);
    start();
    click(obj_options);

    click(obj_reset);
    EXPECT_EQ(dialog(), "All your cards will be reseted!");
    answer("no");
    // Slots 1 and 2 and the count of card 99 differ, three entries in all; slots 3 to 5 were given
    // the cards they already held. Answering no must leave these as they are.
    EXPECT_EQ(save.changes_since(start_set).size(), 3u);

    click(obj_reset);
    answer("yes");
    EXPECT_THAT(save.changes_since(start_set), testing::IsEmpty());
    EXPECT_EQ(room(), room::menu);
    EXPECT_EQ(match().set, test::deck_of({1, 2, 3, 4, 5}));
}

TEST_F(Menus, EachOptionsLabelEndsAtOneEdgeLevelWithItsControl) {
    for (const char* code : {"en", "ja"}) {
        options.lang = code;
        start();
        click(obj_options);
        wait(20);
        const Strings& words = game().words;
        const std::pair<std::string, ObjectId> rows[] = {
            {words.word_training, obj_training}, {words.word_sounds, obj_sounds},
            {words.word_music, obj_music},       {words.hd_art, obj_hd_but},
            {words.language_label, obj_lang_b},  {words.reset_label, obj_reset},
        };
        const std::vector<DrawnText> texts = driver().texts();
        // A set of exact right ends: a single label that is off by any amount adds a second value
        // and fails the size check.
        std::set<double> right_ends;
        for (const auto& [text, control] : rows) {
            const auto label = std::ranges::find(texts, text, &DrawnText::text);
            ASSERT_NE(label, texts.end()) << text;
            right_ends.insert(label->bounds.right());
            const Rect beside = find(control).bounds();
            EXPECT_LT(label->bounds.right(), beside.x) << text;
            // The middle of the label has to lie within the height of its control.
            EXPECT_NEAR(label->bounds.centre().y, beside.centre().y, beside.h / 2) << text;
        }
        EXPECT_EQ(right_ends.size(), 1u) << code;
    }
}

TEST_F(Menus, TheLevelSelectOpensOnTheNextLevelAndShowsOnePageAtATime) {
    save.set(entry::level(Level(15)), 1);
    start();
    click(obj_play);
    // With 15 cleared, level 16 is next, and at five levels a page it opens page (16 - 1) / 5 = 3,
    // counted from 0. Its objects carry the number 4, counted from 1.
    EXPECT_EQ(game().pages.xcount, 3);
    EXPECT_EQ(find({"obj_level_i_", 4}).sprite, game().sprites.level_open);
    EXPECT_EQ(find({"obj_level_ii_", 4}).sprite, game().sprites.level_locked);

    // Jumps in both directions and ends on page 2, where the check after the loop finds level 15,
    // the fifth of the third rival.
    for (const int page : {11, 0, 5, 2}) {
        turn_to_page(page, Rival::last);
        EXPECT_EQ(find(obj_progress_line_2).position.x, find(obj_page_bar).position.x + 67 * page);
        for (const Rival rival : Rival::all()) {
            for (const ObjectId object : objects_of_page(rival)) {
                // Objects of the other pages must be hidden, not merely placed elsewhere.
                ASSERT_EQ(sees(object), rival.offset() == page);
                EXPECT_TRUE(!sees(object) || logical_screen.contains(find(object).bounds()));
            }
        }
    }
    EXPECT_EQ(find({"obj_level_v_", 3}).sprite, game().sprites.level_cleared);
}

TEST_F(Menus, EachRivalPlaysFiveDifferentCardsOfItsOwnCardLevel) {
    // Clearing 59 opens level 60. The prepared text is put back before each match, so no level
    // starts from what an earlier one saved.
    save.set(entry::level(Level(59)), 1);
    const std::string prepared = save.text();
    for (const int level : {1, 23, 60}) {
        save.set_text(prepared);
        start();
        start_level(Level(level));
        ASSERT_EQ(match().level_number, level);
        std::set<CardNumber> cards;
        for (const HandEntry entry : match().comp_c) {
            const CardNumber card = number_of(entry.in_hand().value());
            // Five levels belong to each rival, so level 23 is played by rival 5 with cards of
            // level 5.
            EXPECT_EQ(level_of(card).value(), rival_of(Level(level)).value()) << level;
            cards.insert(card);
        }
        EXPECT_EQ(cards.size(), 5u) << level;
    }
}

TEST_F(Menus, TheLaddersButtonWaitsUntilItHasFadedIn) {
    start();
    click(obj_challenge);
    wait(18);
    // This click comes too early and must be ignored, while the same click right after it starts
    // the match, so the test fixes the moment at which the button begins to work.
    click(obj_challenge_play);
    EXPECT_EQ(room(), room::challenge);
    click(obj_challenge_play);
    EXPECT_EQ(match().level_number, challenge_level_number);
}

TEST_F(Menus, AMenuAtRestNeedsNoDrawing) {
    start();
    wait(20);
    EXPECT_EQ(find(obj_menu_lines).alpha, 0.5);
    const Picture at_rest = driver().picture();
    wait(1000);
    EXPECT_TRUE(driver().picture() == at_rest);

    // Hovering over a button must change the picture, which shows that the comparison above can
    // tell two pictures apart.
    driver().move(find(obj_play).bounds().centre());
    wait();
    EXPECT_FALSE(driver().picture() == at_rest);
}

TEST_F(Menus, ADialogIsAnsweredByItsButtonsAndHidesWhatIsBeneath) {
    start();
    // The caption has to be on screen, since the result of the search is used without a check.
    const auto click_text = [&](std::string_view caption) {
        const auto texts = driver().texts();
        click(std::ranges::find(texts, caption, &DrawnText::text)->bounds.centre());
    };
    click(obj_random_play);
    // The exit button lies beneath the open dialog, so this click must neither close the dialog
    // nor ask to leave.
    click(obj_exit);
    click_text("NO");
    EXPECT_TRUE(dialog().empty() && room() == room::menu && !game().exit_requested);

    click(obj_random_play);
    click_text("YES");
    EXPECT_EQ(room(), room::game);
}

TEST_F(Menus, TheTutorialTellsEveryLineAndShowsItsExamplesOnRealCards) {
    /// The colours of the card faces in the upper row of an example, then "/", then those in the
    /// lower row, which shows how it ends.
    const auto faces = [&] {
        std::string upper, lower;
        for (const auto& item : driver().picture().items) {
            const auto* image = std::get_if<DrawnImage>(&item);
            if (!image) continue;
            const std::string& file = image->image->files.front().path;
            if (!file.starts_with("2023/") ||
                file.find_first_not_of("0123456789", 5) + 6 != file.size())
                continue;
            (image->bounds.y < 400 ? upper : lower) += file.ends_with("_0.png") ? 'r' : 'b';
        }
        return upper + '/' + lower;
    };
    const struct {
        int page;
        std::vector<std::string> comparisons;
        std::string faces;
    } examples[] = {
        {2, {"6 > 3"}, "br/bb"},
        {3, {"5 = 5", "3 = 3"}, "rbr/bbb"},
        {4, {"2 + 6 = 8", "1 + 7 = 8"}, "rbr/bbb"},
    };

    for (const char* lang : {"en", "ja"}) {
        SCOPED_TRACE(lang);
        options.lang = lang;
        start();
        click(obj_tutorial);
        // A tutorial line may be drawn in several pieces. English pieces need the space back
        // between them, and Japanese ones join directly; otherwise the search for whole lines
        // below would fail.
        const std::string between_lines = options.lang == "ja" ? "" : " ";
        std::string told;
        for (int page = 0; page < 7; ++page) {
            for (const DrawnText& text : driver().texts()) told += text.text + between_lines;
            for (const auto& example : examples) {
                if (example.page != page) continue;
                for (const std::string& comparison : example.comparisons)
                    EXPECT_TRUE(reads(comparison)) << comparison;
                EXPECT_EQ(faces(), example.faces) << page;
            }
            // Page 6 is the last, so no turn follows it.
            if (page < 6) click(obj_page_right);
        }
        for (const Text& line : game().words.tutorial_m)
            EXPECT_THAT(told, testing::HasSubstr(line));
    }
}

} // namespace
} // namespace tessarim
