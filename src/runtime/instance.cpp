#include "runtime/instance.h"

#include <algorithm>

#include "runtime/runtime.h"

namespace tessarim {

Rect Instance::bounds() const {
    return runtime_.sprites.bounds(sprite, position);
}

void Instance::fade_in(double goal) {
    // Counting twentieths avoids the drift of adding 0.05 again and again.
    constexpr double steps = 20;
    if (alpha < goal) alpha = std::min(goal, (std::round(alpha * steps) + 1) / steps);
}

void Instance::ask(std::string question, std::function<void()> on_yes) {
    runtime_.dialogs.open({Dialog::Kind::question, std::move(question),
                           [on_yes](const std::string&) { on_yes(); }, 0, id_});
}

void Instance::ask_text(std::string prompt, std::size_t max_characters,
                        std::function<void(const std::string&)> on_entered) {
    runtime_.dialogs.open(
        {Dialog::Kind::text, std::move(prompt), std::move(on_entered), max_characters, id_});
}

void Instance::count_down_alarms() {
    // All count before any fires, so that a handler's new alarm runs its full time.
    const auto before = alarms_;
    for (int& frames : alarms_) frames = std::max(0, frames - 1);
    for (std::size_t alarm = 0; alarm < before.size(); ++alarm) {
        if (before[alarm] == 1 && is_active()) on_alarm(static_cast<int>(alarm));
    }
}

} // namespace tessarim
