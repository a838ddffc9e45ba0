#pragma once

#include "game/context.h"

namespace tessarim {

/// Sizes the camera, the viewport and the drawing surface for a display, leaving as they were
/// those that the display's shape does not concern. `caller_y` becomes the camera's top if the
/// camera moves. On many displays the result hides part of the logical screen.
void resolution_change(Size display, int supported_anti_aliasing, double caller_y, Camera& camera,
                       DisplayGlobals& globals);

/// Runs resolution_change for the window so that the whole logical screen is visible.
void fit_display(Context& game);

/// Starts the whole game anew with a fresh seed.
void clearandrestart(Context& game);

} // namespace tessarim
