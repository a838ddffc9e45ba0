#include "platform/renderer.h"

#include <SDL.h>
#include <SDL_image.h>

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
    const int x = rounded(top_left.x);
    const int y = rounded(top_left.y);
    return {x, y, rounded(bottom_right.x) - x, rounded(bottom_right.y) - y};
}

Uint8 opacity(double alpha) {
    return static_cast<Uint8>(rounded(std::min(alpha, 1.0) * 255));
}

SDL_Texture* tinted(const Texture& texture, Color color, double alpha) {
    SDL_SetTextureColorMod(texture.handle.get(), color.red, color.green, color.blue);
    SDL_SetTextureAlphaMod(texture.handle.get(), opacity(alpha));
    return texture.handle.get();
}

} // namespace

Renderer::Renderer(Sdl<SDL_Renderer> renderer, Fonts& fonts, std::filesystem::path data_folder)
    : renderer_(std::move(renderer)),
      fonts_(fonts),
      data_folder_(std::move(data_folder)),
      images_(image_budget),
      texts_(text_budget) {
    SDL_SetRenderDrawBlendMode(handle(), SDL_BLENDMODE_BLEND);
}

Size Renderer::output_size() const {
    int width = 0;
    int height = 0;
    SDL_GetRendererOutputSize(handle(), &width, &height);
    return {static_cast<double>(width), static_cast<double>(height)};
}

void Renderer::draw(const Picture& picture) {
    camera_ = picture.camera;
    output_ = output_size();

    SDL_RenderSetClipRect(handle(), nullptr);
    SDL_SetRenderDrawColor(handle(), 0, 0, 0, 255);
    SDL_RenderClear(handle());
    const SDL_Rect between_the_bars = to_pixels(camera_.view);
    SDL_RenderSetClipRect(handle(), &between_the_bars);

    for (const auto& item : picture.items)
        std::visit([this](const auto& drawn) { draw(drawn); }, item);
    SDL_RenderFlush(handle());
    images_.end_frame();
    texts_.end_frame();
}

void Renderer::draw(const DrawnImage& drawn) {
    const Image& image = *drawn.image;
    const auto make = [&] { return CachedImage{decode(image), drawn.image}; };
    const Texture& texture = images_.get(&image, make).texture;

    const double density = texture.width / image.size.w;
    const Rect& part = drawn.source;
    const SDL_Rect source =
        between(part.corner() * density, Point{part.right(), part.bottom()} * density);
    const SDL_Rect target = to_pixels(drawn.bounds);
    SDL_RenderCopyEx(handle(), tinted(texture, drawn.tint, drawn.alpha), &source, &target, 0,
                     nullptr, drawn.mirrored ? SDL_FLIP_HORIZONTAL : SDL_FLIP_NONE);
}

void Renderer::draw(const DrawnText& drawn) {
    const int pixel_size =
        std::max(1, rounded(drawn.font.size * camera_.viewport.h / camera_.view.h));
    const CachedText& text =
        texts_.get({drawn.text, drawn.font.face, pixel_size, drawn.outlined}, [&] {
            const auto rendered =
                fonts_.render(drawn.text, drawn.font.face, pixel_size, drawn.outlined);
            return CachedText{upload(*rendered.surface), rendered.baseline, rendered.margin};
        });

    // Text is sharp only pixel for pixel, so it is scaled only where the layout squeezed it.
    const SDL_Rect line = to_pixels(drawn.bounds);
    const bool squeezed = drawn.bounds.w < fonts_.width(drawn.text, drawn.font);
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

Texture Renderer::decode(const Image& image) const {
    for (const ImageFile& file : image.files) {
        const Sdl<SDL_Surface> surface(IMG_Load((data_folder_ / file.path).c_str()));
        if (surface) return upload(*surface);
    }
    throw sdl_error("read the picture " + image.files.front().path);
}

Texture Renderer::upload(SDL_Surface& surface) const {
    auto texture = owned(SDL_CreateTextureFromSurface(handle(), &surface), "make a texture");
    SDL_SetTextureScaleMode(texture.get(), SDL_ScaleModeLinear);
    SDL_SetTextureBlendMode(texture.get(), SDL_BLENDMODE_BLEND);
    return {std::move(texture), surface.w, surface.h};
}

SDL_Rect Renderer::to_pixels(Rect bounds) const {
    return between(camera_.to_pixel(bounds.corner(), output_),
                   camera_.to_pixel({bounds.right(), bounds.bottom()}, output_));
}

} // namespace tessarim
