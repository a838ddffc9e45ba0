/*
 * Draws a picture's images, texts and fills with an SDL renderer, keeping their textures in two
 * caches. `prepare` may run before that renderer exists: it starts decoding images on threads and
 * renders texts to surfaces. `draw` starts whatever is still missing, creates the renderer if
 * needed, and uploads the results as the items ask for them. Both find an item's work by the same
 * `key_of`, so the keys must agree.
 */
#include "platform/renderer.h"

#include <SDL.h>

namespace tessarim {
namespace {

// All HD faces together would take 150 MB.
constexpr std::size_t image_budget = 64 << 20;
constexpr std::size_t text_budget = 8 << 20;

/// Where the baseline lies in a line, from its top.
constexpr double baseline_share = 0.79;

int rounded(double value) {
    return static_cast<int>(std::lround(value));
}

/// Rounds the edges rather than the size, so that rectangles that meet leave no gap.
SDL_Rect between(Point top_left, Point bottom_right) {
    // With edges at 10.4, 20.6 and 30.4, two neighbours cover 10 to 21 and 21 to 30. Rounded sizes
    // would be 10 each and overlap or part.
    const int x = rounded(top_left.x);
    const int y = rounded(top_left.y);
    return {x, y, rounded(bottom_right.x) - x, rounded(bottom_right.y) - y};
}

// Strongest first, since `shrink_for` takes the first that fits.
constexpr std::array shrinks{4, 2, 1};

/// An image that is shown at half its file's size or less is decoded that much smaller. That takes
/// less time and memory, and fine tiles do not shimmer.
int shrink_for(const Image& image, double pixels_per_logical_pixel) {
    constexpr double tolerance = 1.001;
    for (const int shrink : shrinks) {
        // With a density of 2 and one pixel per logical pixel, 4 is too much and 2 fits. The
        // tolerance keeps rounding errors from refusing an exact fit.
        if (pixels_per_logical_pixel * shrink <= image.files.front().density * tolerance)
            return shrink;
    }
    return 1;
}

// Limited at the top only, so alpha must not be negative.
Uint8 opacity(double alpha) {
    return static_cast<Uint8>(rounded(std::min(alpha, 1.0) * 255));
}

// The tint stays on the texture, which the cache shares between items, so it is set anew before
// each copy.
SDL_Texture* tinted(const Texture& texture, Color color, double alpha) {
    SDL_SetTextureColorMod(texture.handle.get(), color.red, color.green, color.blue);
    SDL_SetTextureAlphaMod(texture.handle.get(), opacity(alpha));
    return texture.handle.get();
}

} // namespace

Renderer::Renderer(std::function<SDL_Renderer*()> start, Fonts& fonts,
                   std::filesystem::path data_folder)
    : start_(std::move(start)),
      fonts_(fonts),
      data_folder_(std::move(data_folder)),
      images_(image_budget),
      texts_(text_budget) {}

std::optional<Size> Renderer::output_size() const {
    if (!renderer_) return std::nullopt;
    int width = 0;
    int height = 0;
    SDL_GetRendererOutputSize(handle(), &width, &height);
    return Size{static_cast<double>(width), static_cast<double>(height)};
}

void Renderer::prepare(const Picture& picture) {
    camera_ = picture.camera;
    decodings_ = decode_new_images(picture);
    for (const auto& item : picture.items) {
        const auto* drawn = std::get_if<DrawnText>(&item);
        if (!drawn) continue;
        const TextKey key = key_of(*drawn);
        // Rendered once even if several items show the same text.
        if (!prepared_texts_.contains(key)) prepared_texts_[key] = render(key);
    }
}

void Renderer::draw(const Picture& picture) {
    camera_ = picture.camera;
    // Comes before the renderer is created, so that the threads decode meanwhile. What `prepare`
    // began is left out and stays in place.
    decodings_.merge(decode_new_images(picture));
    if (!renderer_) renderer_ = owned(start_(), "start drawing");
    output_ = *output_size();

    clear();
    for (const auto& item : picture.items)
        std::visit([this](const auto& drawn) { draw(drawn); }, item);
    // SDL batches its commands; this carries them out, so an offscreen surface is complete without
    // `present`.
    SDL_RenderFlush(handle());
    images_.end_frame();
    texts_.end_frame();
    // A decoding that no item has used is waited for here, as the future of std::async blocks when
    // destroyed.
    decodings_.clear();
    prepared_texts_.clear();
}

void Renderer::present() {
    SDL_RenderPresent(handle());
}

void Renderer::release_texture(const Image& image) {
    // An image may be cached at several sizes, each under its own key.
    for (const int shrink : shrinks) images_.erase({&image, shrink});
}

/// Side by side, since a new page brings ten cards at once. The threads share nothing with the
/// game.
Renderer::Decodings Renderer::decode_new_images(const Picture& picture) const {
    Decodings decodings;
    for (const auto& item : picture.items) {
        const auto* drawn = std::get_if<DrawnImage>(&item);
        if (!drawn) continue;
        const ImageKey key = key_of(*drawn);
        // Skips what is cached, what this call has already started and what `prepare` started.
        if (images_.contains(key) || decodings.contains(key) || decodings_.contains(key)) continue;
        decodings[key] = start_decoding(data_folder_, drawn->image->files, key.second);
    }
    return decodings;
}

Renderer::ImageKey Renderer::key_of(const DrawnImage& drawn) const {
    // The larger stretch decides, so that neither direction lacks detail: a 200 by 100 part shown
    // at 100 by 100 counts as 1, not 0.5.
    const double stretch =
        std::max(drawn.bounds.w / drawn.source.w, drawn.bounds.h / drawn.source.h);
    return {drawn.image.get(), shrink_for(*drawn.image, scale() * stretch)};
}

void Renderer::clear() {
    SDL_RenderSetClipRect(handle(), nullptr);
    // Still in force when the fills are drawn, which need it for their alpha.
    SDL_SetRenderDrawBlendMode(handle(), SDL_BLENDMODE_BLEND);
    SDL_SetRenderDrawColor(handle(), 0, 0, 0, 255);
    SDL_RenderClear(handle());
    const SDL_Rect between_the_bars = to_pixels(camera_.view);
    // Keeps items that reach beyond the view off the black bars.
    SDL_RenderSetClipRect(handle(), &between_the_bars);
}

void Renderer::draw(const DrawnImage& drawn) {
    const ImageKey key = key_of(drawn);
    const Image& image = *drawn.image;
    const auto make = [&] {
        // Waits for the thread if it is not done. A future gives its result once; after that the
        // texture has to come from the cache.
        const Sdl<SDL_Surface> pixels = decodings_.at(key).get();
        if (!pixels)
            throw std::runtime_error("cannot read the picture " + image.files.front().path);
        return CachedImage{upload(*pixels), drawn.image};
    };
    const Texture& texture = images_.get(key, make).texture;

    const Rect& part = drawn.source;
    // The source is in the image's own units, while the texture may be shrunk: in an image 100
    // wide with a texture of 50, x = 20 becomes 10.
    const auto texel = [&](double x, double y) {
        return Point{x * texture.width / image.size.w, y * texture.height / image.size.h};
    };
    const SDL_Rect source = between(texel(part.x, part.y), texel(part.right(), part.bottom()));
    const SDL_Rect target = to_pixels(drawn.bounds);
    SDL_RenderCopyEx(handle(), tinted(texture, drawn.tint, drawn.alpha), &source, &target, 0,
                     nullptr, drawn.mirrored ? SDL_FLIP_HORIZONTAL : SDL_FLIP_NONE);
}

Renderer::TextKey Renderer::key_of(const DrawnText& drawn) const {
    // The size is in window pixels, so a text is rendered afresh when the scale changes it, and is
    // never below 1.
    return {drawn.text, drawn.font.face, std::max(1, rounded(drawn.font.size * scale())),
            drawn.outlined};
}

Fonts::Rendered Renderer::render(const TextKey& key) {
    const auto& [text, face, pixel_size, outlined] = key;
    return fonts_.render(text, face, pixel_size, outlined);
}

void Renderer::draw(const DrawnText& drawn) {
    const TextKey key = key_of(drawn);
    const CachedText& text = texts_.get(key, [&] {
        // Moves the prepared text out of the map; one that was not prepared is rendered now.
        auto prepared = prepared_texts_.extract(key);
        const auto rendered = prepared ? std::move(prepared.mapped()) : render(key);
        return CachedText{upload(*rendered.surface), rendered.baseline, rendered.margin};
    });

    // Text is sharp only pixel for pixel, so it is scaled only where the layout squeezed it.
    const SDL_Rect line = to_pixels(drawn.bounds);
    const bool squeezed = drawn.bounds.w < fonts_.width(drawn.text, drawn.font);
    // The margins are added so that the glyphs, not their outline, fill the line: a line of 80
    // with a margin of 2 gives 84, starting 2 pixels to the left.
    const int width = squeezed ? line.w + 2 * text.margin : text.texture.width;
    const SDL_Rect target{line.x + (line.w - width) / 2,
                          line.y + rounded(line.h * baseline_share) - text.baseline, width,
                          text.texture.height};
    SDL_RenderCopy(handle(), tinted(text.texture, drawn.color, drawn.alpha), nullptr, &target);
}

void Renderer::draw(const DrawnFill& drawn) {
    const SDL_Rect target = to_pixels(drawn.bounds);
    SDL_SetRenderDrawColor(handle(), drawn.color.red, drawn.color.green, drawn.color.blue,
                           opacity(drawn.alpha));
    SDL_RenderFillRect(handle(), &target);
}

Texture Renderer::upload(SDL_Surface& surface) const {
    auto texture = owned(SDL_CreateTextureFromSurface(handle(), &surface), "make a texture");
    // Smooths images and squeezed text that are not drawn pixel for pixel.
    SDL_SetTextureScaleMode(texture.get(), SDL_ScaleModeLinear);
    SDL_SetTextureBlendMode(texture.get(), SDL_BLENDMODE_BLEND);
    return {std::move(texture), surface.w, surface.h};
}

SDL_Rect Renderer::to_pixels(Rect bounds) const {
    // Converts both corners rather than a size, so that `between` can round the edges.
    return between(camera_.to_pixel(bounds.corner(), output_),
                   camera_.to_pixel({bounds.right(), bounds.bottom()}, output_));
}

} // namespace tessarim
