/*
 * Checks pictures, fonts and sounds against the real data folder, and against files, folders and
 * library names that are missing or broken. A picture comes from a list of files in which a later
 * one stands in for one that fails, and an error names the file if none is left. A missing font or
 * sound file is an error too, but without an audio device or SDL_mixer the game must go on in
 * silence.
 */
#include <gmock/gmock.h>

#include <fstream>

#include "game/layout.h"
#include "game/sounds.h"
#include "platform/image_decoder.h"
#include "platform/mixer.h"
#include "platform/offscreen.h"
#include "platform/system.h"
#include "support/save_folder.h"

namespace tessarim {
namespace {

namespace fs = std::filesystem;
using testing::HasSubstr;
using testing::ThrowsMessage;

TEST(Art, BothSetsHaveEveryPictureAtItsSize) {
    Offscreen screen(data_folder(), face::all);
    SpriteBank bank(screen);
    // Starts in hd, goes to classic and then back, so switch_art is tried in both directions on
    // the same bank.
    Sprites sprites = load_sprites(bank, ArtSet::hd);
    for (const auto& [art, folder] : {std::pair{ArtSet::classic, "2018/"}, {ArtSet::hd, "2023/"}}) {
        switch_art(bank, sprites, art);
        const auto expect = [&, folder = folder](Sprite sprite, Rect bounds) {
            EXPECT_THAT(bank.image(sprite)->files.front().path, testing::StartsWith(folder));
            EXPECT_EQ(bank.bounds(sprite, {}), bounds) << bank.image(sprite)->files.front().path;
        };
        for (const auto& [red, blue] : sprites.c) {
            for (const Sprite face : {red, blue}) expect(face, Rect::at({}, card_size));
        }
        for (const auto& [small, large] : sprites.rivals) {
            expect(small, {0, 0, 164, 164});
            expect(large, {-300, 0, 300, 420});
        }
        expect(sprites.nocterra, {0, 0, 164, 164});
        for (const Sprite large : {sprites.g_nocterra, sprites.g_obrin})
            expect(large, {-300, 0, 300, 420});
    }
}

TEST(Art, TheOtherSetStandsInForAMissingOrBrokenFile) {
    const test::SaveFolder scratch;
    const fs::path& data = scratch.path();
    fs::copy(data_folder() / "2018/1_0.png", data / "good.png");
    fs::copy(data_folder() / "2023/1_0.png", data / "cut.png");
    // Still begins like a real PNG, unlike text.png, so it fails only after decoding has begun.
    fs::resize_file(data / "cut.png", 1000);
    std::ofstream(data / "text.png") << "no picture";
    std::ofstream(data / "text.jpg") << "no picture";

    Offscreen screen(data, face::all);
    SpriteBank bank(screen);
    // Draws the loaded picture and returns the bytes of the resulting PNG, so two lists can be
    // compared by what they put on the screen.
    const auto shot_of = [&](const std::vector<ImageFile>& files) {
        Canvas canvas(bank, screen, {});
        canvas.sprite(bank.load(files), {});
        screen.save_png(std::move(canvas).finish(), data / "shot.png");
        return (std::ostringstream() << std::ifstream(data / "shot.png").rdbuf()).str();
    };

    // A file that cannot be decoded gives a null result and no exception, which leaves it to the
    // loader to try the next file in the list.
    EXPECT_EQ(start_decoding(data, {{"text.jpg"}}, 1).get(), nullptr);
    const std::string expected = shot_of({{"good.png", 1}});
    for (const char* file : {"missing.png", "text.png", "cut.png"}) {
        // Compared inside EXPECT_TRUE, so a failure prints the file's name and not two long binary
        // strings.
        EXPECT_TRUE(shot_of({{file, 2}, {"good.png", 1}}) == expected) << file;
        const std::vector<ImageFile> alone{{file, 2}};
        EXPECT_THAT([&] { shot_of(alone); }, ThrowsMessage<std::runtime_error>(HasSubstr(file)));
    }
}

TEST(Data, WhatIsMissingIsNamed) {
    constexpr std::array<std::string_view, 1> faces{"Nowhere Gothic:bold"};
    EXPECT_THAT([&] { Fonts{faces}; },
                ThrowsMessage<std::runtime_error>(HasSubstr("Nowhere Gothic")));
    EXPECT_THAT([] { Mixer("/nowhere", sound::all); },
                ThrowsMessage<std::runtime_error>(HasSubstr("set_card.wav")));
}

TEST(Mixer, PlaysEverySoundWithADeviceAndWithout) {
    for (const char* device : {"dummy", "no-such-device"}) {
        // Set before each Mixer is built, so that open_device finds it. SDL's dummy driver opens
        // without making a sound, while the other name makes opening fail, and neither may throw.
        setenv("SDL_AUDIODRIVER", device, 1);
        Mixer mixer(data_folder(), sound::all);
        mixer.set_music(sound::music);
        EXPECT_NO_THROW(mixer.open_device());
        for (int round = 0; round < 3; ++round) {
            for (const Sound each : sound::all) EXPECT_NO_THROW(mixer.play(each, 10));
        }
        mixer.set_music(std::nullopt);
    }
}

TEST(Mixer, WithoutSdlMixerTheGameTellsOnceThatItIsSilentAndWhy) {
    setenv("SDL_AUDIODRIVER", "dummy", 1);
    testing::internal::CaptureStderr();
    for (int start = 0; start < 2; ++start) {
        // The second round builds a new Mixer in the same process, and it must not repeat the line
        // that the first one wrote.
        Mixer mixer(data_folder(), sound::all, "libSDL2_mixer-missing.so.0");
        mixer.set_music(sound::music);
        EXPECT_NO_THROW(mixer.open_device());
        EXPECT_NO_THROW(mixer.play(sound::all.front(), 10));
    }
    const std::string error = testing::internal::GetCapturedStderr();
    EXPECT_THAT(error, testing::StartsWith("tessarim: "));
    EXPECT_THAT(error, HasSubstr("silent"));
    EXPECT_THAT(error, HasSubstr("libSDL2_mixer-missing.so.0: cannot open shared object file"));
    EXPECT_EQ(std::ranges::count(error, '\n'), 1) << error;
}

} // namespace
} // namespace tessarim
