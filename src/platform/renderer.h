#pragma once

#include <filesystem>
#include <functional>
#include <optional>
#include <tuple>

#include "platform/fonts.h"
#include "platform/image_decoder.h"
#include "platform/texture_cache.h"

struct SDL_Rect;

namespace tessarim {

/// Turns a Picture into pixels. Images are decoded, and texts rendered, when first drawn.
class Renderer {
public:
    /// `start` runs in the first draw, while that picture's images are being decoded.
    Renderer(std::function<SDL_Renderer*()> start, Fonts& fonts, std::filesystem::path data_folder);

    /// In pixels; nothing before the first draw.
    std::optional<Size> output_size() const;

    /// Does for the first draw of this picture what needs nothing to draw into: starts to decode
    /// its images and renders its texts. It may run on another thread than the draws, but before
    /// them.
    void prepare(const Picture& picture);
    /// Throws if an image cannot be decoded and has no stand-in that can.
    void draw(const Picture& picture);
    void present();
    void release_texture(const Image& image);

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
    /// The image, and by how much it was shrunk.
    using ImageKey = std::pair<const Image*, int>;
    /// The text, its face, its size in pixels, and whether it is outlined.
    using TextKey = std::tuple<std::string, std::string_view, int, bool>;
    using Decodings = std::map<ImageKey, Decoding>;

    Decodings decode_new_images(const Picture& picture) const;
    TextKey key_of(const DrawnText& drawn) const;
    Fonts::Rendered render(const TextKey& key);
    void clear();
    void draw(const DrawnImage& drawn);
    void draw(const DrawnText& drawn);
    void draw(const DrawnFill& drawn);

    SDL_Renderer* handle() const { return renderer_.get(); }
    /// Pixels per logical pixel.
    double scale() const { return camera_.viewport.h / camera_.view.h; }
    ImageKey key_of(const DrawnImage& drawn) const;
    Texture upload(SDL_Surface& surface) const;
    SDL_Rect to_pixels(Rect bounds) const;

    std::function<SDL_Renderer*()> start_;
    Sdl<SDL_Renderer> renderer_;
    Fonts& fonts_;
    std::filesystem::path data_folder_;
    TextureCache<ImageKey, CachedImage> images_;
    TextureCache<TextKey, CachedText> texts_;

    // Of the picture that is being drawn.
    Camera camera_;
    Size output_;
    Decodings decodings_;
    std::map<TextKey, Fonts::Rendered> prepared_texts_;
};

} // namespace tessarim
