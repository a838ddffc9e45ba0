#include "runtime/pointer.h"

#include <utility>

namespace tessarim {

std::optional<ButtonEvent> Pointer::advance() {
    const Point seen = std::exchange(position_, queue_.empty() ? latest_ : queue_.front().position);
    if (queue_.empty()) return std::nullopt;

    const ButtonEvent event = queue_.front().event;
    if (event == ButtonEvent::release && seen != position_) return std::nullopt;
    queue_.pop_front();

    // A second press without a release would take up a second thing.
    const bool was_down = std::exchange(down_, event == ButtonEvent::press);
    if (was_down && down_) return std::nullopt;
    return event;
}

} // namespace tessarim
