#pragma once

#include <future>
#include <vector>

#include "platform/image_header.h"
#include "platform/renderer.h"
#include "runtime/services.h"

namespace tessarim {

/// What drawing into a window and drawing into memory have in common.
class SdlGraphics : public Graphics {
public:
    /// The fonts are looked for while the subclass opens its target, which takes about as long.
    SdlGraphics(std::filesystem::path data_folder, std::span<const std::string_view> font_faces)
        : data_folder_(std::move(data_folder)),
          font_faces_(font_faces.begin(), font_faces.end()),
          finding_fonts_(std::async(std::launch::async, Fonts::find, font_faces_)) {}

    /// Everything drawn is an upright rectangle on whole pixels, which multisampling would not
    /// change, so none is offered.
    int supported_anti_aliasing() const override { return 0; }

    std::optional<Size> image_size(const std::string& path) override {
        return read_image_size(data_folder_ / path);
    }
    void release_texture(const Image& image) override {
        if (renderer_) renderer_->release_texture(image);
    }
    double text_width(const std::string& text, const Font& font) override {
        return fonts().width(text, font);
    }

protected:
    /// Waits for the fonts the first time, and throws if one of them is missing.
    Fonts& fonts() {
        if (!fonts_) fonts_.emplace(font_faces_, finding_fonts_.get());
        return *fonts_;
    }

    std::filesystem::path data_folder_;
    /// The subclass makes it, and must reset it before its target goes.
    std::optional<Renderer> renderer_;

private:
    std::vector<std::string_view> font_faces_;
    std::future<std::vector<Fonts::File>> finding_fonts_;
    std::optional<Fonts> fonts_;
};

} // namespace tessarim
