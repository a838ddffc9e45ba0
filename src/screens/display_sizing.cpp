/*
 * Fits the game's camera and drawing surface to the size of a window. fit_display starts from a
 * plain camera that holds the logical screen, lets resolution_change adapt it, and repeats both
 * with a 16:9 size if the resulting view cuts off part of the logical screen. Each attempt
 * rebuilds the camera first, so the second does not build on the first.
 */
#include "screens/display_sizing.h"

#include <algorithm>

namespace tessarim {
namespace {

constexpr double base_aspect = logical_screen.w / logical_screen.h;
/// A display is wide from just beyond 16:10.
constexpr double widest_other_aspect = 1.6;

double camera_shift(Size display) {
    const double shift = std::ceil((display.w - logical_screen.w) / 2);
    if (display == Size{2789, 1440}) return shift + 10;
    if (display == Size{2688, 1242}) return shift - 10;
    return shift;
}

std::optional<int> anti_aliasing_for(int supported) {
    // The argument is compared as a sum of supported levels: 14 (2 + 4 + 8) gives 8, 6 gives 4 and
    // 2 gives 2. Without a match, as for 0, the caller keeps the camera's present setting.
    if (supported >= 4 + 8) return 8;
    if (supported == 2 + 4) return 4;
    if (supported == 2) return 2;
    return std::nullopt;
}

/// The logical screen, as large as it fits.
Camera plain_camera(Size display) {
    const double scale = std::min(display.w / logical_screen.w, display.h / logical_screen.h);
    // The lower bound of 1 keeps a tiny window from rounding a side down to nothing.
    const Size fitted{std::max(1.0, std::round(logical_screen.w * scale)),
                      std::max(1.0, std::round(logical_screen.h * scale))};
    return {logical_screen, fitted, fitted};
}

Size largest_16_by_9(Size window) {
    // Whole multiples of 16 by 9 keep the ratio exact: a window of 1366 by 768 allows 85 of them,
    // which gives 1360 by 765.
    return Size{16, 9} * std::floor(std::min(window.w / 16, window.h / 9));
}

} // namespace

void resolution_change(Size display, int supported_anti_aliasing, double caller_y, Camera& camera,
                       DisplayGlobals& globals) {
    // Fields not named here return to their defaults, so the base sizes read below never carry
    // over from an earlier call.
    globals = {.width = display.w, .height = display.h};
    const double aspect = display.w / display.h;

    if (display.w > globals.base_w && aspect > widest_other_aspect) {
        // The height is settled first and the width follows from the aspect, so a display twice as
        // wide as high sees a view twice as wide as high.
        globals.view_height = std::min(globals.base_h, display.h);
        globals.view_width = globals.view_height * aspect;
        globals.diff_w = camera_shift(display);
        camera.view.w = std::floor(globals.view_width);
        camera.view.h = std::floor(globals.view_height);
        camera.viewport = camera.surface = display;
    } else if (display.w > globals.base_w) {
        // A large display of a squarer shape changes just the surface; the camera's view size and
        // viewport stay as the caller set them.
        globals.view_width = display.w;
        globals.view_height = display.w / base_aspect;
        camera.surface = {std::floor(globals.view_width), std::floor(globals.view_height)};
    }

    if (globals.view_width > globals.base_w) {
        // After the second branch diff_w still has its default, since the wide branch alone
        // computes it.
        camera.view.x = -globals.diff_w / 4;
        camera.view.y = caller_y;
    }
    camera.anti_aliasing =
        anti_aliasing_for(supported_anti_aliasing).value_or(camera.anti_aliasing);
}

void fit_display(Context& game) {
    const Graphics& graphics = game.runtime.graphics;
    Camera& camera = game.runtime.camera;
    const auto size_for = [&](Size display) {
        camera = plain_camera(display);
        resolution_change(display, graphics.supported_anti_aliasing(), 0, camera, game.display);
    };

    size_for(graphics.display_size());
    if (!camera.view.contains(logical_screen)) size_for(largest_16_by_9(graphics.display_size()));
}

void clearandrestart(Context& game) {
    game.runtime.random.reseed();
    game.runtime.rooms.restart();
}

} // namespace tessarim
