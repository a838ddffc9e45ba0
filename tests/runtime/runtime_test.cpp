/*
 * Drives the runtime frame by frame against a fake machine and checks when events reach the
 * instances. RuntimeTest owns the runtime, and its probes write what happens to them into one
 * shared log, so most tests compare the order of that log after a counted number of frames. Input
 * goes in through the pointer and the dialogs and takes effect only in run. The last two tests
 * need no runtime and check UTF-8 reading and line wrapping.
 */
#include "runtime/runtime.h"

#include <gmock/gmock.h>

#include "runtime/text.h"
#include "support/fakes.h"

namespace tessarim {
namespace {

using testing::ElementsAre;

struct Machine : Graphics, Audio {
    Size display_size() const override { return logical_screen.size(); }
    int supported_anti_aliasing() const override { return 0; }
    // Every image is 100 by 100, so a probe at the origin covers the points its test presses, and
    // one at x = 100 does not.
    std::optional<Size> image_size(const std::string&) override { return Size{100, 100}; }
    void release_texture(const Image&) override {}
    double text_width(const std::string&, const Font&) override { return 0; }
    void play(Sound, int) override {}
    void set_music(std::optional<Sound>) override {}
};

struct NoButtons : DialogView {
    void draw(const Dialog&, Canvas&) const override {}
    std::optional<bool> answer_at(const Dialog&, Point) const override { return std::nullopt; }
    Rect entry_area(const Dialog&) const override { return {}; }
};

/// Writes down its events.
struct Probe : Instance {
    Probe(Runtime& runtime, std::string name, std::vector<std::string>& log)
        : Instance(runtime), name(std::move(name)), log(log) {}
    using Instance::ask_text;
    using Instance::fade_in;

    void on_press() override {
        log.push_back(name + " press");
        // The callback runs inside the event, after the log entry, so a test can destroy or add
        // instances while the press is still being handed out.
        if (when_pressed) when_pressed();
    }
    void on_release() override {
        // Logs the position of the last step, not the present one, which shows whether a step ran
        // between the pointer's arrival and the release.
        log.push_back(name + " release at " + std::to_string(static_cast<int>(seen.x)));
    }
    void on_alarm(int alarm) override { log.push_back(name + " alarm " + std::to_string(alarm)); }
    void on_step() override { seen = runtime().pointer.position(); }

    std::string name;
    std::vector<std::string>& log;
    std::function<void()> when_pressed;
    Point seen;
};

struct RuntimeTest : testing::Test {
    RuntimeTest() { runtime.dialogs.set_view(std::make_unique<NoButtons>()); }

    Probe& add(const std::string& name) {
        Instance& added =
            runtime.world.add(std::make_unique<Probe>(runtime, name, log), {"probe"}, {});
        added.sprite = square;
        return static_cast<Probe&>(added);
    }
    void run(int frames) {
        while (frames-- > 0) runtime.run_frame();
    }

    Machine machine;
    test::FakeHttp http;
    Runtime runtime{{machine, machine, http}, 1};
    Sprite square = runtime.sprites.load({{"square", 1}});
    // Destroyed before runtime, since members go in reverse order, so a Probe must not log from
    // its destructor.
    std::vector<std::string> log;
};

TEST_F(RuntimeTest, APressReachesTheActiveInstancesThatWereUnderIt) {
    Probe& first = add("first");
    Probe& doomed = add("doomed");
    add("asleep").set_active(false);
    add("elsewhere").position = {100, 0};
    add("last");
    const InstanceId stale = doomed.id();
    // The first probe removes the second before its turn and itself as well, then adds a hundred
    // that lie under the pointer. None of these may get the press, and the old id must not find
    // one of the newcomers.
    first.when_pressed = [&] {
        doomed.destroy();
        first.destroy();
        for (int n = 0; n < 100; ++n) add("newborn");
    };

    runtime.pointer.move({50, 50});
    runtime.pointer.press();
    run(1);
    EXPECT_THAT(log, ElementsAre("first press", "last press"));
    EXPECT_EQ(runtime.world.find(stale), nullptr);
}

TEST_F(RuntimeTest, AReleaseWaitsUntilAStepHasSeenWhereItHappened) {
    add("it");
    runtime.pointer.move({10, 10});
    runtime.pointer.press();
    runtime.pointer.move({90, 10});
    runtime.pointer.release();
    // This later move must not replace the position of the release, so the third frame still
    // reports 90 and not 500.
    runtime.pointer.move({500, 10});
    run(2);
    EXPECT_THAT(log, ElementsAre("it press"));
    run(1);
    EXPECT_THAT(log, ElementsAre("it press", "it release at 90"));
}

TEST_F(RuntimeTest, AlarmsCountOnlyTheFramesOfAnActiveInstance) {
    Probe& probe = add("it");
    // Two active frames leave one to go, the five asleep count for nothing, and the next active
    // one rings. The remaining eight show that it rings once.
    probe.set_alarm(1, 3);
    run(2);
    probe.set_active(false);
    run(5);
    EXPECT_TRUE(log.empty());
    probe.set_active(true);
    run(9);
    EXPECT_THAT(log, ElementsAre("it alarm 1"));
}

TEST_F(RuntimeTest, AFadeEndsExactlyOnItsGoal) {
    for (const auto& [from, goal, frames] :
         {std::tuple{0.0, 1.0, 20}, {0.0, 0.5, 10}, {0.4, 1.0, 12}}) {
        Probe& probe = add("it");
        probe.alpha = from;
        // Repeated small steps in floating point need not land on the goal, so the test asks for
        // exact equality, not a frame too early, and makes one extra call to see that it stays
        // there.
        for (int frame = 1; frame <= frames + 1; ++frame) {
            probe.fade_in(goal);
            EXPECT_EQ(probe.alpha == goal, frame >= frames) << "frame " << frame << " to " << goal;
        }
    }
}

TEST_F(RuntimeTest, ADialogTakesTheInputWhileTheFramesGoOn) {
    Probe& probe = add("it");
    probe.set_alarm(0, 2);
    probe.ask_text("?", 4, [&](const std::string& entry) { log.push_back(entry); });
    runtime.pointer.press();
    runtime.dialogs.compose("に");
    // The line break is dropped, erase_last removes é as one character of two bytes, and the limit
    // of four then lets in only x and y. The composed に was never typed and does not count.
    runtime.dialogs.type("日\n本é");
    runtime.dialogs.erase_last();
    runtime.dialogs.type("xyz");
    run(2);
    runtime.dialogs.answer(true);
    run(1);
    EXPECT_THAT(log, ElementsAre("it alarm 0", "日本xy"));

    // The dialog must still close when its instance is gone, but without calling back.
    probe.ask_text("?", 4,
                   [](const std::string&) { FAIL() << "answered to a destroyed instance"; });
    probe.destroy();
    runtime.dialogs.answer(true);
    run(1);
    EXPECT_EQ(runtime.dialogs.current(), nullptr);
}

TEST(Utf8, ReadsOnlyTheShortestFormOfACharacterThatUnicodeAllows) {
    const std::pair<std::string_view, std::u32string> cases[] = {
        {"a\x7F", U"a\x7F"},
        {"é語😀", U"é語😀"},
        {"\xC0\xAF", U"\uFFFD\uFFFD"},                     // an overlong '/'
        {"\xED\xA0\xBD", U"\uFFFD\uFFFD\uFFFD"},           // a surrogate
        {"\xF4\x90\x80\x80", U"\uFFFD\uFFFD\uFFFD\uFFFD"}, // beyond Unicode
        {"x\xE3\x81", U"x\uFFFD\uFFFD"},                   // cut short
        {"\x80\xFF", U"\uFFFD\uFFFD"},
    };
    for (const auto& [text, codes] : cases) {
        std::u32string read;
        std::string bytes;
        for (const Character& character : characters_of(text)) {
            read += character.code;
            bytes += character.bytes;
        }
        EXPECT_EQ(read, codes) << text;
        EXPECT_EQ(bytes, text);
        // A replacement character no longer tells which byte it came from, so only valid text can
        // be encoded back. The bytes above must join up to the input in every case.
        if (codes.find(U'\uFFFD') == codes.npos) {
            EXPECT_EQ(encode_utf8(codes), text);
        }
    }
}

TEST(WrapText, BreaksWhereEachScriptAllows) {
    // A line holds at most five characters. "a bcd" would fit, but the "!" may not start a line,
    // so "bcd" moves down with it. In the same way お goes down with the "。" that follows it.
    const auto wrapped = [](std::string_view text) {
        return wrap_text(text,
                         [](const std::string& line) { return characters_of(line).size() <= 5; });
    };
    EXPECT_THAT(wrapped("ab cd ef"), ElementsAre("ab cd", "ef"));
    EXPECT_THAT(wrapped("abcdefg"), ElementsAre("abcde", "fg"));
    EXPECT_THAT(wrapped("a bcd !"), ElementsAre("a", "bcd !"));
    EXPECT_THAT(wrapped("あいうえお。か"), ElementsAre("あいうえ", "お。か"));
    EXPECT_THAT(wrapped("\xE3\x81"), ElementsAre("\xE3\x81"));
}

} // namespace
} // namespace tessarim
