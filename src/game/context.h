#pragma once

#include "game/globals.h"
#include "game/objects.h"
#include "game/sprites.h"
#include "game/style.h"
#include "runtime/runtime.h"

namespace tessarim {

class SaveStore;
struct Strings;

/// Everything that one running game shares.
struct Context {
    Runtime& runtime;
    SaveStore& save;
    /// The texts in the language in force.
    Strings& words;
    Sprites sprites;
    Settings settings;

    ScreenFlags screen{};
    Pages pages{};
    Wallet wallet{};
    CardGlobals cards{};
    MatchGlobals match{};
    OnlineGlobals online{};
    DisplayGlobals display{};
    bool exit_requested = false;

    World& world() const { return runtime.world; }
    void go_to(RoomId room) const { runtime.rooms.go_to(room); }
    void tell(const std::string& message) const { runtime.dialogs.tell(message); }

    LanguageFonts fonts() const { return fonts_for(settings.lang); }
    bool is_online() const { return online.online_host_or_client != 0; }
    bool in_training() const { return settings.training_on && !is_online(); }

    /// Creates an instance of a class that the caller can see, and so can pass arguments to.
    template <class Object, class... Arguments>
    Object& spawn(ObjectId object, Point position, Arguments&&... arguments) {
        auto instance = std::make_unique<Object>(*this, std::forward<Arguments>(arguments)...);
        return static_cast<Object&>(world().add(std::move(instance), object, position));
    }

    /// Lets World::create make an object by its id.
    template <class Object>
    void define(ObjectId object) {
        world().define(object, [this] { return std::make_unique<Object>(*this); });
    }
};

/// An instance with access to the game's shared state.
class GameObject : public Instance {
public:
    explicit GameObject(Context& game) : Instance(game.runtime), game_(game) {}

protected:
    Context& game() const { return game_; }
    World& world() const { return game_.world(); }
    const Sprites& sprites() const { return game_.sprites; }
    const Strings& words() const { return game_.words; }
    LanguageFonts fonts() const { return game_.fonts(); }
    const ScreenFlags& screen() const { return game_.screen; }
    MatchGlobals& match() const { return game_.match; }

    Point pointer() const { return runtime().pointer.position(); }
    /// Whether the pointer is on this rectangle, and no dialog is in the way.
    bool points_at(Rect area) const {
        return !runtime().dialogs.current() && area.contains(pointer());
    }

private:
    Context& game_;
};

} // namespace tessarim
