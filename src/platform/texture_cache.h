/*
 * Caches textures by key and drops the least recently drawn ones when a frame ends over budget.
 * get makes an entry that is missing and stamps it with the current frame number. end_frame
 * compares those stamps, so it belongs after the frame's last draw. bytes_ is the sum of the sizes
 * in slots_, and the two must change together.
 */
#pragma once

#include <algorithm>
#include <map>

#include "platform/sdl.h"

namespace tessarim {

struct Texture {
    Sdl<SDL_Texture> handle;
    int width = 0;
    int height = 0;

    // Four bytes a pixel. Starting with a size_t keeps the product from being computed in int.
    std::size_t bytes() const { return std::size_t{4} * width * height; }
};

/// Keeps the most recently drawn textures within a budget. Entry has a member `texture`.
template <class Key, class Entry>
class TextureCache {
public:
    explicit TextureCache(std::size_t budget_in_bytes) : budget_(budget_in_bytes) {}

    bool contains(const Key& key) const { return slots_.contains(key); }

    const Entry& get(const Key& key, auto make) {
        auto found = slots_.find(key);
        if (found == slots_.end()) {
            // make runs before the insertion, so if it throws, slots_ and bytes_ stay as they
            // were.
            found = slots_.emplace(key, Slot{make()}).first;
            bytes_ += found->second.entry.texture.bytes();
        }
        found->second.last_drawn = frame_;
        return found->second.entry;
    }

    void erase(const Key& key) {
        if (const auto found = slots_.find(key); found != slots_.end()) erase(found);
    }

    /// What this frame drew stays even over budget: the next would only make it again.
    void end_frame() {
        // With a budget of 100, a slot of 60 from the last frame and one of 70 from this, the 60
        // goes and the 70 stays. Being over budget implies at least one slot, so there is an
        // oldest.
        while (bytes_ > budget_) {
            const auto oldest = std::ranges::min_element(
                slots_, {}, [](const auto& slot) { return slot.second.last_drawn; });
            if (oldest->second.last_drawn == frame_) break;
            erase(oldest);
        }
        ++frame_;
    }

private:
    struct Slot {
        Entry entry;
        std::uint64_t last_drawn = 0;
    };

    void erase(typename std::map<Key, Slot>::iterator slot) {
        bytes_ -= slot->second.entry.texture.bytes();
        slots_.erase(slot);
    }

    std::map<Key, Slot> slots_;
    std::size_t budget_;
    std::size_t bytes_ = 0;
    std::uint64_t frame_ = 0;
};

} // namespace tessarim
