#pragma once

#include <deque>
#include <optional>

#include "runtime/geometry.h"

namespace tessarim {

enum class ButtonEvent { press, release };

/// Queues the pointer's input and hands it out at a pace that the instances can follow.
class Pointer {
public:
    void move(Point to) { latest_ = to; }
    void press() { queue_.push_back({ButtonEvent::press, latest_}); }
    void release() { queue_.push_back({ButtonEvent::release, latest_}); }

    /// Begins a frame, which gets one button event at most. A release waits until a step has seen
    /// the pointer where it was released, since a dragged thing only follows in its step.
    std::optional<ButtonEvent> advance();

    Point position() const { return position_; }
    bool is_down() const { return down_; }

private:
    struct Queued {
        ButtonEvent event;
        Point position;
    };

    std::deque<Queued> queue_;
    Point latest_;
    Point position_;
    bool down_ = false;
};

} // namespace tessarim
