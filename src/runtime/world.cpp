/*
 * Owns the instances in the order of their creation and passes events to them. An event first
 * collects pointers to its active receivers, and visit then calls each one that is still active,
 * so instances created meanwhile are left out. Destroyed instances stay in memory until sweep,
 * which keeps the collected pointers valid.
 */
#include "runtime/world.h"

#include <algorithm>

namespace tessarim {
namespace {

/// An earlier receiver may have destroyed or deactivated a later one.
void visit(const std::vector<Instance*>& receivers, auto handler) {
    for (Instance* instance : receivers) {
        if (instance->is_active()) std::invoke(handler, *instance);
    }
}

} // namespace

Instance& World::create(ObjectId object, Point position) {
    // The factory is found by family alone, while the instance gets the full id. A family that was
    // never defined throws std::out_of_range.
    return add(factories_.at(object.family)(), object, position);
}

Instance& World::add(std::unique_ptr<Instance> instance, ObjectId object, Point position) {
    Instance& added = *instances_.emplace_back(std::move(instance));
    // Ids only rise and new instances go to the end, so the vector stays sorted by id, as the
    // binary search in find requires.
    added.id_ = InstanceId{++last_id_};
    added.object_ = object;
    added.position = position;
    // Runs once id, object and position are set, so the handler can use them. It may create
    // further instances: the vector may then move its pointers, but `added` refers to the instance
    // itself.
    added.on_create();
    return added;
}

std::vector<Instance*> World::active_where(auto condition) const {
    std::vector<Instance*> found;
    for (const auto& instance : instances_) {
        if (instance->is_active() && condition(*instance)) found.push_back(instance.get());
    }
    return found;
}

Instance* World::find(InstanceId id) const {
    const auto found = std::ranges::lower_bound(instances_, id, {}, &Instance::id);
    // lower_bound stops at the first id that is not smaller, so a swept instance would otherwise
    // yield its successor.
    if (found == instances_.end() || (*found)->id() != id || !(*found)->is_active()) return nullptr;
    return found->get();
}

Instance* World::first(ObjectId object) const {
    for (const auto& instance : instances_) {
        if (instance->is_active() && instance->object() == object) return instance.get();
    }
    return nullptr;
}

std::vector<Instance*> World::all() const {
    return active_where([](const Instance&) { return true; });
}

std::vector<Instance*> World::all(ObjectId object) const {
    return active_where([&](const Instance& instance) { return instance.object() == object; });
}

std::vector<Instance*> World::all_at(Point point) const {
    return active_where([&](const Instance& instance) { return instance.covers(point); });
}

void World::destroy(ObjectId object) {
    visit(all(object), &Instance::destroy);
}

void World::destroy_at(Point point) {
    visit(all_at(point), &Instance::destroy);
}

void World::clear() {
    // Reaches inactive instances too, which destroy and destroy_at pass over.
    for (const auto& instance : instances_) instance->destroy();
}

void World::activate(ObjectId object) {
    for (const auto& instance : instances_) {
        // Goes through instances_ itself, because all would leave out the very instances that are
        // to be woken.
        if (instance->object() == object) instance->set_active(true);
    }
}

void World::activate_all() {
    for (const auto& instance : instances_) instance->set_active(true);
}

void World::deactivate(ObjectId object) {
    for (Instance* instance : all(object)) instance->set_active(false);
}

void World::deactivate_all_but(const Instance& caller) {
    for (Instance* instance : all()) instance->set_active(instance == &caller);
}

void World::deactivate_outside(Rect region, const Instance& caller) {
    for (Instance* instance : all()) {
        // This only ever puts instances to sleep: one that was already inactive stays so, even
        // inside the region.
        instance->set_active(instance == &caller || region.touches(instance->bounds()));
    }
}

void World::send(ButtonEvent event, Point position) {
    visit(all_at(position),
          event == ButtonEvent::press ? &Instance::on_press : &Instance::on_release);
}

void World::send(const HttpReply& reply) {
    visit(all(), [&](Instance& instance) { instance.on_reply(reply); });
}

void World::run_alarms() {
    visit(all(), &Instance::count_down_alarms);
}

void World::run_steps() {
    visit(all(), &Instance::on_step);
}

void World::draw(Canvas& canvas) const {
    std::vector<Instance*> back_to_front = all();
    // The greatest depth is drawn first. Depths 0, 10, 0 are drawn as second, first, third: among
    // equals the newest ends up on top.
    std::ranges::stable_sort(back_to_front, std::greater{}, &Instance::depth);
    for (const Instance* instance : back_to_front) instance->on_draw(canvas);
}

void World::sweep() {
    // Pointers and references to the erased instances dangle from here on.
    std::erase_if(instances_, [](const auto& instance) { return instance->destroyed_; });
}

} // namespace tessarim
