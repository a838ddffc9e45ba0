/*
 * Turns lists of image files into shared images. A sprite is its image's index in images_, so
 * replace can swap the image and leave the handle alone.
 */
#include "runtime/sprite_bank.h"

#include <stdexcept>

namespace tessarim {

Sprite SpriteBank::load(const std::vector<ImageFile>& files, Point origin) {
    auto opened = open(files, origin);
    if (!opened) throw std::runtime_error("cannot read the picture " + files.front().path);
    images_.push_back(std::move(opened));
    return static_cast<Sprite>(images_.size() - 1);
}

void SpriteBank::replace(Sprite sprite, const std::vector<ImageFile>& files, Point origin) {
    if (auto opened = open(files, origin)) images_[static_cast<std::size_t>(sprite)] = opened;
}

std::shared_ptr<const Image> SpriteBank::open(const std::vector<ImageFile>& files, Point origin) {
    for (auto file = files.begin(); file != files.end(); ++file) {
        if (const auto pixels = graphics_.image_size(file->path)) {
            // Keeps this file and those after it. The size is in pixels over density: 200 pixels
            // at density 2 give 100.
            return std::make_shared<const Image>(
                Image{{file, files.end()}, *pixels * (1.0 / file->density), origin});
        }
    }
    return nullptr;
}

} // namespace tessarim
