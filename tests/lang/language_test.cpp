/*
 * Checks the game's texts in two ways. Some tests load a string table straight from a language
 * code and compare its strings. The others drive a whole game through `test::Player` and read back
 * what its driver drew, with position, width and alpha, so they cover layout as well as wording.
 * Two of these share `expect_legible`, which measures the texts on the current screen and so has
 * to be called again after each change of screen. The last test adds and destroys objects in a
 * running world to show that texts come and go with them.
 */
#include "lang/language.h"

#include <gmock/gmock.h>

#include <thread>

#include "game/widgets.h"
#include "online/lobby.h"
#include "platform/curl_http.h"
#include "runtime/text.h"
#include "support/local_server.h"

namespace tessarim {
namespace {

// Three tests loop over this list, so a language missing here would go unchecked without any of
// them failing.
constexpr const char* codes[] = {"en", "ru", "fr", "de", "ja", "ko", "es", "it"};

TEST(Language, TheCodeMustMatchExactly) {
    // "RU" and the empty code stand for what is not recognised: case counts, and the result is
    // English instead of an error.
    const std::pair<const char*, const char*> cases[] = {
        {"ru", "РУССКИЙ"},  {"fr", "FRANCAIS"}, {"de", "DEUTSCHE"},
        {"ja", "日本人"},   {"ko", "한국어"},   {"es", "ESPANOL"},
        {"it", "ITALIANO"}, {"RU", "ENGLISH"},  {"", "ENGLISH"},
    };
    for (const auto& [code, name] : cases)
        EXPECT_EQ(load_language({.lang = code}).word_language, name);
}

TEST(Language, TheSecondTitleChangesFourStringsOnAndroidAlone) {
    for (const char* code : codes) {
        // Loaded with neither a developer name nor the Android flag, this is the base that the
        // second title is compared with.
        const Strings usual = load_language({.lang = code});
        const Strings second =
            load_language({.lang = code, .developer_stat = "none", .on_android = true});
        EXPECT_THAT(second.tutorial_title, testing::HasSubstr("Halvane"));
        // With "dev" as the developer the usual title stays even on Android, so the platform alone
        // does not switch it.
        EXPECT_THAT(load_language({.lang = code, .developer_stat = "dev", .on_android = true})
                        .tutorial_title,
                    testing::HasSubstr("Tessarim"));

        std::vector<std::size_t> changed;
        for (std::size_t n = 0; n < tutorial_lines; ++n) {
            // Counted from 1, so the indices 0, 3 and 14 are reported as 1, 4 and 15. With the
            // title itself that makes the four strings.
            if (usual.tutorial_m[n] != second.tutorial_m[n]) changed.push_back(n + 1);
        }
        EXPECT_THAT(changed, testing::ElementsAre(1, 4, 15)) << code;
    }
}

TEST(Language, ComesFromTheOptionThenTheSavedChoiceThenTheLocale) {
    test::Player player;
    setenv("LC_ALL", "fr_CA.UTF-8", 1);
    // The option has to be empty here, since it would win over the locale, as the end of this test
    // shows with "ko".
    player.options.lang.reset();
    player.start();
    EXPECT_TRUE(player.reads("MODE DE FORMATION OFF"));

    player.click(obj_options);
    // One click moves on from French to German. The locale still says French at the next start, so
    // German can then come only from the saved choice.
    player.click(obj_lang_b);
    EXPECT_TRUE(player.reads("DEUTSCHE"));
    player.start();
    EXPECT_EQ(player.game().settings.lang, "de");

    player.options.lang = "ko";
    player.start();
    EXPECT_EQ(player.game().settings.lang, "ko");
}

/// No text may leave the screen, lie on another, be squeezed past reading or lack a glyph.
void expect_legible(const test::Player& player, Fonts& fonts) {
    const std::vector<DrawnText> texts = player.driver().texts();
    for (const DrawnText& drawn : texts) {
        EXPECT_TRUE(logical_screen.contains(drawn.bounds)) << drawn.text;
        // Compares the drawn width with the natural one: a text 300 wide may be squeezed to 200
        // (0.667) but not to 190 (0.633).
        EXPECT_GT(drawn.bounds.w / fonts.width(drawn.text, drawn.font), 0.66) << drawn.text;
        for (const Character& character : characters_of(drawn.text))
            EXPECT_TRUE(fonts.has_glyph(character.code)) << drawn.text;
        for (const DrawnText& other : texts) {
            // A text is told from itself by address, so two equal texts on top of each other still
            // count as an overlap. The inset lets neighbouring boxes share an edge.
            EXPECT_TRUE(&other == &drawn || !drawn.bounds.inset(1).touches(other.bounds.inset(1)))
                << drawn.text << " lies on " << other.text;
        }
    }
}

TEST(Language, EveryScreenIsLegibleInEveryLanguage) {
    Fonts fonts(face::all);
    for (const char* code : codes) {
        SCOPED_TRACE(code);
        test::Player player;
        player.options.lang = code;
        player.start();
        const auto look = [&] {
            player.wait(20);
            expect_legible(player, fonts);
        };

        look();
        for (const ObjectId button : {obj_play, obj_challenge, obj_online, obj_cards, obj_shop,
                                      obj_tutorial, obj_options}) {
            player.click(button);
            look();
            // The tutorial is already on its first page, so six clicks give seven looks. For the
            // other buttons the condition is false at once.
            for (int page = 1; page < 7 && button == obj_tutorial; ++page) {
                player.click(obj_page_right);
                look();
            }
            player.click(obj_back_b);
        }
        player.start_level(Level(1));
        look();
        player.play_for(Owner::player);
        player.wait_for(result_controller);
        look();
    }
}

// Why libcurl is missing comes from the system, in its own length.
TEST(Language, TheLobbysHintFitsItsPanelWithALongReasonWhyLibcurlIsMissing) {
    Fonts fonts(face::all);
    // The long path makes the system's message long as well, which is what puts the panel to the
    // test.
    CurlHttp http({}, "/opt/games/tessarim/runtime-libraries/x86_64-linux-gnu/libcurl.so.4");
    for (const char* code : codes) {
        SCOPED_TRACE(code);
        test::Player player;
        player.options.lang = code;
        player.start_with(http);
        player.click(obj_online);
        // Frames run faster than a library fails to load.
        player.wait_until([&] {
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
            return player.reads("libcurl");
        });
        expect_legible(player, fonts);
        std::string hint;
        for (const DrawnText& drawn : player.driver().texts()) {
            // The colour picks out the hint among the texts on the screen; its lines are joined in
            // the order in which they were drawn.
            if (drawn.color != color::warning) continue;
            hint += drawn.text;
            EXPECT_TRUE(hint_panel.inset(12).contains(drawn.bounds))
                << drawn.text << " at " << drawn.bounds.y << " to " << drawn.bounds.bottom();
        }
        // A line may break at a space, which it then leaves out.
        std::erase(hint, ' ');
        // Written without spaces, so the match holds wherever a language's wording makes the line
        // break.
        EXPECT_THAT(hint, testing::HasSubstr("libcurl.so.4:cannotopensharedobjectfile"));
    }
}

TEST(Labels, FollowTheObjectsThatExist) {
    test::LocalServer server;
    const test::LocalServer::Line line;
    test::Player player;
    server.connect(player, line);
    player.start();
    player.click(obj_online);
    World& world = player.game().world();
    EXPECT_FALSE(player.reads("REGIST"));
    // As a screen with a registration button would make it.
    auto registration =
        std::make_unique<Ornament>(const_cast<Context&>(player.game()), Sprite::none);
    // The label's place is relative to its object: 500 for the object and 100 for the label give
    // the centre at 600 that is expected below.
    registration->label = {{100, 16}, 176, Align::centre, &LanguageFonts::small};
    world.add(std::move(registration), obj_registration, {500, 400}).alpha = 0.3;
    const std::vector<DrawnText> texts = player.driver().texts();
    const auto label = std::ranges::find(texts, "REGISTRATION", &DrawnText::text);
    ASSERT_NE(label, texts.end());
    // The label has no alpha of its own in this set-up, so 0.3 can only come from the object.
    EXPECT_EQ(label->alpha, 0.3);
    EXPECT_EQ(label->bounds.centre().x, 600);
    EXPECT_TRUE(player.reads(player.game().words.word_register_phrase));

    player.click(obj_client);
    player.answer("12345"); // one frame, so the refusal is still on its way
    EXPECT_TRUE(player.reads("STATUS: CONNECTING..."));
    // The status goes with this object, although nothing has ended the connection attempt.
    world.destroy(obj_host);
    EXPECT_FALSE(player.reads("STATUS"));
}

} // namespace
} // namespace tessarim
