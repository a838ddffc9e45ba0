#pragma once

#include <array>
#include <functional>

#include "runtime/canvas.h"

namespace tessarim {

class Runtime;

/// A kind of instance. The members of a numbered family share its name: {"obj_c", 12} is obj_c12.
struct ObjectId {
    std::string_view family;
    /// 0 for an object that stands alone.
    int member = 0;

    std::string name() const {
        return std::string(family) + (member ? std::to_string(member) : "");
    }
    bool operator==(const ObjectId& other) const {
        return member == other.member && family == other.family;
    }
};

/// Never used twice, so the id of a destroyed instance finds nothing.
enum class InstanceId : std::uint64_t { none };

/// One thing in a room. Subclasses answer the events that they care about.
class Instance {
public:
    explicit Instance(Runtime& runtime) : runtime_(runtime) {}
    Instance(const Instance&) = delete;
    Instance& operator=(const Instance&) = delete;
    virtual ~Instance() = default;

    Point position;
    /// A smaller depth is drawn in front.
    double depth = 0;
    double alpha = 1;
    Sprite sprite = Sprite::none;

    InstanceId id() const { return id_; }
    ObjectId object() const { return object_; }

    /// Those of the sprite, so an instance without one covers no point.
    virtual Rect bounds() const;
    bool covers(Point point) const { return bounds().contains(point); }

    /// A deactivated instance keeps its state but gets no events, is not drawn and is not found.
    bool is_active() const { return active_ && !destroyed_; }
    void set_active(bool active) { active_ = active; }
    /// Takes effect at once; the memory stays until the frame ends, so a handler can run on.
    void destroy() { destroyed_ = true; }

    /// on_alarm(alarm) runs after that many frames.
    void set_alarm(int alarm, int frames) { alarms_.at(alarm) = frames; }

    virtual void on_create() {}
    virtual void on_press() {}
    virtual void on_release() {}
    virtual void on_reply(const HttpReply&) {}
    virtual void on_alarm(int) {}
    virtual void on_step() {}
    virtual void on_draw(Canvas& canvas) const { canvas.sprite(sprite, position, alpha); }

protected:
    Runtime& runtime() const { return runtime_; }

    /// One frame of a fade: 0.05 more alpha, ending exactly on the goal.
    void fade_in(double goal = 1);

    // Dialogs that close by themselves if this instance goes.
    void ask(std::string question, std::function<void()> on_yes);
    void ask_text(std::string prompt, std::size_t max_characters,
                  std::function<void(const std::string&)> on_entered);

private:
    friend class World;

    void count_down_alarms();

    Runtime& runtime_;
    InstanceId id_ = InstanceId::none;
    ObjectId object_;
    std::array<int, 4> alarms_{};
    bool active_ = true;
    bool destroyed_ = false;
};

} // namespace tessarim
