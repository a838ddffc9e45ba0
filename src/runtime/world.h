#pragma once

#include <map>

#include "runtime/instance.h"
#include "runtime/pointer.h"

namespace tessarim {

/// The instances of the current room, always visited in the order of their creation. Handlers
/// may create and destroy instances at any time.
class World {
public:
    using Factory = std::function<std::unique_ptr<Instance>()>;

    /// Lets code that cannot see an object's class create it, and any member of its family, by id.
    void define(ObjectId object, Factory factory) {
        factories_[object.family] = std::move(factory);
    }

    Instance& create(ObjectId object, Point position);
    Instance& add(std::unique_ptr<Instance> instance, ObjectId object, Point position);

    // These see active instances only.
    Instance* find(InstanceId id) const;
    Instance* first(ObjectId object) const;
    bool exists(ObjectId object) const { return first(object) != nullptr; }
    std::vector<Instance*> all() const;
    std::vector<Instance*> all(ObjectId object) const;
    std::vector<Instance*> all_at(Point point) const;

    void destroy(ObjectId object);
    void destroy_at(Point point);
    void clear();

    void activate(ObjectId object);
    void activate_all();
    void deactivate(ObjectId object);
    void deactivate_all_but(const Instance& caller);
    void deactivate_outside(Rect region, const Instance& caller);

    // An event reaches the instances that were there when it began.
    void send(ButtonEvent event, Point position);
    void send(const HttpReply& reply);
    void run_alarms();
    void run_steps();
    void draw(Canvas& canvas) const;

    /// Frees the destroyed instances. No handler may be running.
    void sweep();

private:
    std::vector<Instance*> active_where(auto condition) const;

    std::vector<std::unique_ptr<Instance>> instances_;
    std::map<std::string_view, Factory> factories_;
    std::uint64_t last_id_ = 0;
};

} // namespace tessarim
