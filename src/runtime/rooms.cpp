/*
 * Keeps one furnishing function per room and a list of named layers. A room change is only noted
 * at first; enter_pending then empties the world and the layers and runs the room's function.
 */
#include "runtime/rooms.h"

#include <utility>

namespace tessarim {

void Rooms::define(RoomId room, std::function<void()> furnish) {
    if (rooms_.empty()) pending_ = first_ = room;
    rooms_[room] = std::move(furnish);
}

void Rooms::enter_pending(World& world) {
    // A room may send the player straight on to another.
    while (pending_) {
        // Emptied before the room is furnished, so a change that the function asks for survives
        // and runs the loop again.
        current_ = *std::exchange(pending_, std::nullopt);
        world.clear();
        layers_.clear();
        rooms_.at(current_)();
    }
}

void Rooms::add_layer(std::string_view name, std::function<void(Canvas&)> draw) {
    std::erase_if(layers_, [&](const Layer& layer) { return layer.name == name; });
    layers_.push_back({name, std::move(draw)});
}

void Rooms::hide_layer(std::string_view name) {
    for (Layer& layer : layers_) {
        if (layer.name == name) layer.visible = false;
    }
}

void Rooms::draw_layers(Canvas& canvas) const {
    for (const Layer& layer : layers_) {
        if (layer.visible) layer.draw(canvas);
    }
}

} // namespace tessarim
