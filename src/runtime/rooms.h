#pragma once

#include "runtime/world.h"

namespace tessarim {

using RoomId = std::string_view;

/// The game's screens. Entering one replaces every instance and every background layer.
class Rooms {
public:
    /// The first room to be defined is where the game starts.
    void define(RoomId room, std::function<void()> furnish);

    /// The change waits until the frame's steps have run.
    void go_to(RoomId room) { pending_ = room; }
    void restart() { pending_ = first_; }
    RoomId current() const { return current_; }
    void enter_pending(World& world);

    /// Layers lie behind all instances, and are none themselves: nothing can hit or destroy them.
    /// A new layer replaces one of the same name.
    void add_layer(std::string_view name, std::function<void(Canvas&)> draw);
    void hide_layer(std::string_view name);
    void draw_layers(Canvas& canvas) const;

private:
    struct Layer {
        std::string_view name;
        std::function<void(Canvas&)> draw;
        bool visible = true;
    };

    std::map<RoomId, std::function<void()>> rooms_;
    std::vector<Layer> layers_;
    RoomId first_;
    RoomId current_;
    std::optional<RoomId> pending_;
};

} // namespace tessarim
