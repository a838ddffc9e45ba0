#pragma once

#include "runtime/dialogs.h"
#include "runtime/random.h"
#include "runtime/rooms.h"

namespace tessarim {

constexpr int frames_per_second = 60;

/// The frame loop's state. It has no clock: whoever owns it decides when a frame runs.
class Runtime {
public:
    Runtime(Services services, std::uint64_t seed)
        : graphics(services.graphics), audio(services.audio), http(services.http), random(seed) {}

    Graphics& graphics;
    Audio& audio;
    Http& http;

    Random random;
    SpriteBank sprites{graphics};
    Camera camera;
    Pointer pointer;
    Dialogs dialogs;
    Rooms rooms;
    World world;

    /// Input, replies and answers; alarms; steps; a pending room change.
    void run_frame();
    /// What the window should show now. Changes nothing, so frames may go undrawn.
    Picture draw() const;
};

} // namespace tessarim
