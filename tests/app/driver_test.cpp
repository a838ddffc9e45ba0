/*
 * Checks the driver's text commands and the parsing of program options. The command tests share a
 * fixture that starts a game before each test, sends it one line at a time and reads the reply as
 * JSON, which holds an "error" key when the line was refused. The option tests start no game; they
 * hand argument arrays to parse_options and look at the options, the exception's text or the empty
 * result. Those about the save folder also pass in a made-up user, so the machine's own
 * environment has no say.
 */
#include <gmock/gmock.h>

#include <map>

#include "driver/commands.h"
#include "driver/state.h"
#include "support/player.h"

namespace tessarim {
namespace {

struct DriverCommands : testing::Test, test::Player {
    void SetUp() override { start(); }
    Json run(const std::string& line) { return Json::parse(run_command(driver(), line)); }
};

TEST_F(DriverCommands, PlayTheGameAndDescribeIt) {
    // The space in the name shows that "shot" takes the rest of the line as its path, not just the
    // next word.
    const std::string shot = save.path() / "a shot.png";
    for (const std::string& line :
         std::vector<std::string>{"resize 2340 1080", "move 520.5 510", "press", "release",
                                  "frames 22", "shot " + shot}) {
        ASSERT_EQ(run(line), Json::object()) << line;
    }
    EXPECT_EQ(read_image_size(shot), (Size{2340, 1080}));
    Json state = run("state");
    // At 2340 by 1080 a view 720 high has a scale of 1080 / 720 = 1.5, so it is 2340 / 1.5 = 1560
    // wide and reaches from -132.5 to 1427.5. Comparing the dumped text fixes the order of the
    // keys as well.
    EXPECT_EQ(state["view"].dump(), R"({"x":-132.5,"y":0,"w":1560,"h":720})");
    EXPECT_EQ(state["dialog"]["kind"], "question");
    // The refused answer must leave the question open, or the "yes" that follows would have
    // nothing to answer.
    EXPECT_TRUE(run("answer perhaps").contains("error"));

    run("answer yes");
    run("frames 21");
    state = run("state");
    EXPECT_EQ(state["room"], "game");
    EXPECT_TRUE(state["dialog"].is_null());
    EXPECT_EQ(state["globals"]["level_number"], 777);
    EXPECT_EQ(state["globals"]["field_sides"][8].dump(), "[0,0,0,0]");
    // Reading the card from the state ties two parts of the reply together: for a "6", the
    // instances must hold an "obj_6" at 24, 269.
    const std::string card = state["globals"]["set"][2];
    EXPECT_THAT(state["instances"].dump(),
                testing::HasSubstr(R"({"object":"obj_)" + card +
                                   R"(","x":24,"y":269,"w":164,"h":213,"alpha":1,"depth":0})"));
}

TEST_F(DriverCommands, AnswerABadLineWithAnError) {
    // The byte \xff never occurs in UTF-8, so an error that quoted it raw would not be valid JSON.
    // "answer yes" is well formed, but straight after the start it is refused.
    for (const char* line :
         {"", "jump", "\xff", "move 1", "move a b", "move 1 2 3", "move nan 1", "frames -1",
          "frames 1.5", "press now", "resize 0 0", "answer yes", "shot /nowhere/x.png"}) {
        EXPECT_TRUE(run(line).contains("error")) << line;
    }
}

TEST(Options, ABadOneIsExplainedInOneLine) {
    const std::vector<const char*> cases[] = {{"--nope"},
                                              {"--seed", "-1"},
                                              {"--seed", "x"},
                                              {"--lang"},
                                              {"--lang", "jp"},
                                              {"--lang", "EN"},
                                              {"--server", "file:///etc"},
                                              {"--server", "http://a b c"},
                                              {"--server", "http://"},
                                              {"--server", "https://:8731"},
                                              {"--server", "http://host:99999"},
                                              {"--server", "http://host:0"},
                                              {"--server", "http://host:"},
                                              {"--server", "http://host:87a1"},
                                              {"--server", "http://user@host"},
                                              {"--server", "http://[::1"},
                                              {"--server", "http://host/a b"},
                                              {"stray"}};
    for (std::vector<const char*> arguments : cases) {
        // Taken before the program's name goes in at the front, which would otherwise be the
        // culprit looked for. Thus {"--seed", "-1"} must give a message that names --seed.
        const std::string culprit = arguments.front();
        arguments.insert(arguments.begin(), "tessarim");
        EXPECT_THAT(
            [&] { parse_options(static_cast<int>(arguments.size()), arguments.data(), ""); },
            testing::ThrowsMessage<std::exception>(testing::AllOf(
                testing::HasSubstr(culprit), testing::Not(testing::HasSubstr("\n")))))
            << arguments.back();
    }
}

// The ports 1 and 65535 are accepted, while 0 and 99999 are refused above. Trailing slashes are
// dropped, even two of them, but the path before them stays.
TEST(Options, TakeAServerAddressWithAHostAndAnyPort) {
    const std::pair<const char*, const char*> cases[] = {
        {"http://127.0.0.1:8731", "http://127.0.0.1:8731"},
        {"https://cards.example.org/", "https://cards.example.org"},
        {"http://game-server_2:1", "http://game-server_2:1"},
        {"http://[::1]:65535", "http://[::1]:65535"},
        {"https://example.org/cards//", "https://example.org/cards"},
    };
    for (const auto& [given, kept] : cases) {
        const char* arguments[] = {"tessarim", "--server", given};
        EXPECT_EQ(parse_options(3, arguments, "").value().server, kept) << given;
    }
}

/// A user whose environment holds only the variables given.
UserLookup user_with(std::map<std::string, std::string> variables, std::string home_in_passwords) {
    // Captured by value, since the lookup is called after this function has returned. A missing
    // variable reads like an empty one.
    return {[variables](const char* name) {
                const auto found = variables.find(name);
                return found == variables.end() ? "" : found->second;
            },
            [home_in_passwords] { return home_in_passwords; }};
}

// The save folder must not depend on the folder that the game was started from.
TEST(Options, TheSaveFolderIsTheUsersOwn) {
    const char* const arguments[] = {"tessarim"};
    // An absolute XDG_DATA_HOME wins and a relative one is passed over. Next comes HOME unless it
    // is empty, and last the home from the passwords.
    const struct {
        std::map<std::string, std::string> variables;
        std::string home_in_passwords;
        std::filesystem::path folder;
    } cases[] = {
        {{{"XDG_DATA_HOME", "/data"}, {"HOME", "/home/ann"}}, "/home/bob", "/data/tessarim"},
        {{{"XDG_DATA_HOME", "/data"}}, "", "/data/tessarim"},
        {{{"XDG_DATA_HOME", "data"}, {"HOME", "/home/ann"}},
         "/home/bob",
         "/home/ann/.local/share/tessarim"},
        {{{"HOME", ""}}, "/home/bob", "/home/bob/.local/share/tessarim"},
        {{{"XDG_DATA_HOME", "data"}}, "/home/bob", "/home/bob/.local/share/tessarim"},
    };
    for (const auto& [variables, home_in_passwords, folder] : cases) {
        EXPECT_EQ(parse_options(1, arguments, "", user_with(variables, home_in_passwords))
                      .value()
                      .save_dir,
                  folder)
            << home_in_passwords;
    }
}

TEST(Options, AUserWithNoHomeMustNameTheSaveFolder) {
    for (const char* home_in_passwords : {"", "relative/home"}) {
        const UserLookup homeless = user_with({{"XDG_DATA_HOME", "data"}}, home_in_passwords);
        const char* const bare[] = {"tessarim"};
        EXPECT_THAT([&] { parse_options(1, bare, "", homeless); },
                    testing::ThrowsMessage<std::exception>(testing::AllOf(
                        testing::HasSubstr("--save-dir"), testing::Not(testing::HasSubstr("\n")))))
            << home_in_passwords;

        const char* const named[] = {"tessarim", "--save-dir", "/saves"};
        EXPECT_EQ(parse_options(3, named, "", homeless).value().save_dir, "/saves");
        const char* const version[] = {"tessarim", "--version"};
        // Capturing keeps the version text out of the test's output. It must end within the same
        // round, as GoogleTest allows only one capture of stdout at a time.
        testing::internal::CaptureStdout();
        EXPECT_EQ(parse_options(2, version, "", homeless), std::nullopt);
        testing::internal::GetCapturedStdout();
    }
}

} // namespace
} // namespace tessarim
