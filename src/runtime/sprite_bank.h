#pragma once

#include "runtime/services.h"

namespace tessarim {

/// A handle that stays valid when the image behind it is replaced.
enum class Sprite : std::uint32_t { none };

class SpriteBank {
public:
    explicit SpriteBank(Graphics& graphics) : graphics_(graphics) {}

    /// Later files stand in for the first. Throws if none of them can be read.
    Sprite load(const std::vector<ImageFile>& files, Point origin = {});
    /// Keeps the old image if none of the files can be read.
    void replace(Sprite sprite, const std::vector<ImageFile>& files, Point origin = {});
    /// Frees the decoded pixels; they come back when the sprite is next drawn.
    void release_texture(Sprite sprite) { graphics_.release_texture(*image(sprite)); }

    /// The sprite none has an empty image.
    const std::shared_ptr<const Image>& image(Sprite sprite) const {
        return images_[static_cast<std::size_t>(sprite)];
    }
    Rect bounds(Sprite sprite, Point position) const {
        return Rect::at(position - image(sprite)->origin, image(sprite)->size);
    }

private:
    std::shared_ptr<const Image> open(const std::vector<ImageFile>& files, Point origin);

    Graphics& graphics_;
    std::vector<std::shared_ptr<const Image>> images_{std::make_shared<const Image>()};
};

} // namespace tessarim
