/*
 * Runs a frame's stages in a fixed order and draws layers, instances and dialogs on one canvas,
 * from back to front.
 */
#include "runtime/runtime.h"

namespace tessarim {

void Runtime::run_frame() {
    if (const auto event = pointer.advance()) {
        if (dialogs.current()) {
            dialogs.handle(*event, pointer.position());
        } else {
            world.send(*event, pointer.position());
        }
    }
    for (const HttpReply& reply : http.poll()) world.send(reply);
    dialogs.drop_orphans(world);
    dialogs.deliver();

    world.run_alarms();
    world.run_steps();
    rooms.enter_pending(world);
    dialogs.drop_orphans(world);
    // Comes last, when no handler is running, and so also frees what the room change destroyed.
    world.sweep();
}

Picture Runtime::draw() const {
    Canvas canvas(sprites, graphics, camera);
    rooms.draw_layers(canvas);
    world.draw(canvas);
    dialogs.draw(canvas);
    return std::move(canvas).finish();
}

} // namespace tessarim
