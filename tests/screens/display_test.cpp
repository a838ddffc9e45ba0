/*
 * Checks how a display or window size becomes a camera, first by calling resolution_change
 * directly with tables of sizes, then by resizing the window of a running game. The later tests
 * read one camera reference again after each resize, since the view and the picture follow the
 * window. They also go the other way, from a window pixel to a place in the game, because drags
 * depend on that mapping.
 */
#include <gmock/gmock.h>

#include "screens/display_sizing.h"
#include "support/player.h"

namespace tessarim {
namespace {

TEST(ResolutionChange, FollowsItsThreeCases) {
    const Size same = logical_screen.size();
    const struct {
        Size display;
        Rect camera;
        Size viewport;
        Size surface;
        double diff_w;
        // Where the view keeps a height of 720, its width follows the display's shape: 2340 by
        // 1080 gives 2340 * 720 / 1080 = 1560. A camera shifted sideways starts at minus a quarter
        // of diff_w, here -530 / 4 = -132.5. Narrower displays such as 1920 by 1200 keep the
        // viewport and shrink the surface to 16:9, and sizes up to 1280 by 720, or 1024 by 768,
        // change nothing.
        Size view;
    } cases[] = {
        {{1920, 1080}, {0, 0, 1280, 720}, {1920, 1080}, {1920, 1080}, 320, {1280, 720}},
        {{1334, 750}, {-6.75, 9, 1280, 720}, {1334, 750}, {1334, 750}, 27, {1280.64, 720}},
        {{2340, 1080}, {-132.5, 9, 1560, 720}, {2340, 1080}, {2340, 1080}, 530, {1560, 720}},
        {{2789, 1440}, {-191.25, 9, 1394, 720}, {2789, 1440}, {2789, 1440}, 765, {1394.5, 720}},
        {{2688, 1242}, {-173.5, 9, 1558, 720}, {2688, 1242}, {2688, 1242}, 694, {1558.26, 720}},
        {{2960, 1440}, {-210, 9, 1479, 720}, {2960, 1440}, {2960, 1440}, 840, {1480, 720}},
        {{1440, 864}, {0, 0, 1200, 720}, {1440, 864}, {1440, 864}, 80, {1200, 720}},
        {{1300, 700}, {-2.5, 9, 1300, 700}, {1300, 700}, {1300, 700}, 10, {1300, 700}},
        {{1920, 1200}, {0, 9, 1280, 720}, same, {1920, 1080}, 0, {1920, 1080}},
        {{2732, 2048}, {0, 9, 1280, 720}, same, {2732, 1536}, 0, {2732, 1536.75}},
        {{1280, 720}, logical_screen, same, same, 0, same},
        {{1024, 768}, logical_screen, same, same, 0, same},
    };
    for (const auto& each : cases) {
        SCOPED_TRACE(each.display.w);
        Camera camera;
        DisplayGlobals globals;
        resolution_change(each.display, 0, 9, camera, globals);
        EXPECT_EQ(camera, (Camera{each.camera, each.viewport, each.surface}));
        EXPECT_EQ(globals.diff_w, each.diff_w);
        // The view sizes come from divisions such as 1334 / 750, so they are compared with a
        // tolerance, unlike the camera.
        EXPECT_NEAR(globals.view_width, each.view.w, 0.01);
        EXPECT_NEAR(globals.view_height, each.view.h, 0.01);
    }
}

TEST(ResolutionChange, ChoosesAntiAliasingByTheSumOfTheSupportedLevels) {
    // The sum adds up the supported levels among 2, 4 and 8. Level 8 is chosen only when 4 is
    // there too, as in 12 or 14, and level 4 only together with 2, so 10, 8 and 4 give 0.
    for (const auto& [sum, level] :
         {std::pair{14, 8}, {12, 8}, {10, 0}, {8, 0}, {6, 4}, {4, 0}, {2, 2}, {0, 0}}) {
        Camera camera;
        DisplayGlobals globals;
        resolution_change({1280, 720}, sum, 0, camera, globals);
        EXPECT_EQ(camera.anti_aliasing, level) << sum;
    }
}

TEST(Display, EveryWindowShowsTheWholeScreenUndistorted) {
    test::Player player;
    player.start();
    const Camera& camera = player.game().runtime.camera;
    // The uneven steps of 37 and 53 give many window shapes, from very tall to very wide.
    for (double width = 480; width <= 5200; width += 37) {
        for (double height = 270; height <= 2400; height += 53) {
            player.driver().resize({width, height});
            const Rect picture = camera.picture_in({width, height});
            ASSERT_TRUE(camera.view.contains(logical_screen)) << width << " by " << height;
            ASSERT_TRUE((Rect{0, 0, width, height}.contains(picture))) << width << " by " << height;
            ASSERT_NEAR(picture.w / picture.h, camera.view.w / camera.view.h, 0.005);
            // The picture may miss the window by less than 16 in width or 9 in height, so it fills
            // at least one direction but for a small remainder.
            ASSERT_TRUE(picture.w > width - 16 || picture.h > height - 9)
                << width << " by " << height;
        }
    }
}

TEST(Display, ACardCanBeDraggedAndNocterraKeepsToTheEdgeAtEverySize) {
    // Several pictures are whole multiples of 16 by 9 and centred, with the odd unit dropped: 1366
    // by 768 holds 85 times that, 1360 by 765, leaving 3 at the left and 1 at the top.
    const std::pair<Size, Rect> cases[] = {
        {{3440, 1440}, {0, 0, 3440, 1440}},  {{800, 600}, {0, 75, 800, 450}},
        {{1366, 768}, {3, 1, 1360, 765}},    {{1920, 1040}, {40, 2, 1840, 1035}},
        {{3840, 2100}, {56, 1, 3728, 2097}}, {{1920, 1200}, {0, 60, 1920, 1080}},
    };
    test::Player player;
    player.start();
    const Camera& camera = player.game().runtime.camera;
    for (const auto& [window, picture] : cases) {
        SCOPED_TRACE(window.w);
        player.driver().resize(window);
        ASSERT_EQ(camera.picture_in(window), picture);

        player.click(obj_cards);
        // Turns the point 1150, 520 of the game into a window pixel by hand, so that to_logical is
        // checked against a separate calculation.
        const Point pixel = picture.corner() + Point{1150 - camera.view.x, 520} * (picture.h / 720);
        // Card 5 must leave slot 5 before card 1 can be dropped there. Going back without saving
        // restores the deck for the next size.
        player.drag(*player.blue_cards()[4], {600, 100});
        player.drag(*player.blue_cards()[0], camera.to_logical(pixel, window));
        EXPECT_EQ(player.game().cards.pre_set, test::deck_of({0, 2, 3, 4, 1}));
        EXPECT_NEAR(camera.to_logical(pixel, window).x, 1150, 0.01);
        player.click(obj_back_b);

        player.click(obj_challenge);
        player.wait();
        // The edge is that of the view, which on wide windows lies beyond the 1280 of the logical
        // screen.
        EXPECT_EQ(player.find(obj_g_nocterra).bounds().right(), camera.view.right());
        player.click(obj_back_b);
    }
}

// Here the window changes while the challenge screen is already open and its entrance is over, so
// the position has to be worked out again within one wait. Wide and narrow windows alternate to
// move the edge both ways.
TEST(Display, NocterraKeepsToTheEdgeAsSoonAsTheWindowChanges) {
    test::Player player;
    player.start();
    const Camera& camera = player.game().runtime.camera;
    player.click(obj_challenge);
    player.wait(100);
    for (const Size window :
         {Size{3440, 1440}, Size{800, 600}, Size{2340, 1080}, Size{1920, 1080}}) {
        player.driver().resize(window);
        player.wait();
        EXPECT_EQ(player.find(obj_g_nocterra).bounds().right(), camera.view.right()) << window.w;
    }
}

} // namespace
} // namespace tessarim
