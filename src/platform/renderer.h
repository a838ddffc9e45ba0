#pragma once

#include <filesystem>
#include <tuple>

#include "platform/fonts.h"
#include "platform/texture_cache.h"

struct SDL_Rect;

namespace tessarim {

/// Turns a Picture into pixels. Images are decoded, and texts rendered, when first drawn.
class Renderer {
public:
    Renderer(Sdl<SDL_Renderer> renderer, Fonts& fonts, std::filesystem::path data_folder);

    SDL_Renderer* handle() const { return renderer_.get(); }
    /// In pixels.
    Size output_size() const;

    /// Throws if an image cannot be decoded and has no stand-in that can.
    void draw(const Picture& picture);
    void release_texture(const Image& image) { images_.erase(&image); }

private:
    struct CachedImage {
        Texture texture;
        /// Keeps the address, which is the key, from being used by another image.
        std::shared_ptr<const Image> image;
    };
    struct CachedText {
        Texture texture;
        int baseline = 0;
        int margin = 0;
    };
    /// The text, its face, its size in pixels, and whether it is outlined.
    using TextKey = std::tuple<std::string, std::string_view, int, bool>;

    void draw(const DrawnImage& drawn);
    void draw(const DrawnText& drawn);
    void draw(const DrawnFill& drawn);

    Texture decode(const Image& image) const;
    Texture upload(SDL_Surface& surface) const;
    SDL_Rect to_pixels(Rect bounds) const;

    Sdl<SDL_Renderer> renderer_;
    Fonts& fonts_;
    std::filesystem::path data_folder_;
    TextureCache<const Image*, CachedImage> images_;
    TextureCache<TextKey, CachedText> texts_;
    Camera camera_;
    Size output_;
};

} // namespace tessarim
