#pragma once

#include "platform/image_header.h"
#include "platform/renderer.h"
#include "runtime/services.h"

namespace tessarim {

/// What drawing into a window and drawing into memory have in common.
class SdlGraphics : public Graphics {
public:
    SdlGraphics(std::filesystem::path data_folder, std::span<const std::string_view> font_faces)
        : data_folder_(std::move(data_folder)), fonts_(font_faces) {}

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
        return fonts_.width(text, font);
    }

protected:
    std::filesystem::path data_folder_;
    Fonts fonts_;
    /// The subclass makes it, and must reset it before its target goes.
    std::optional<Renderer> renderer_;
};

} // namespace tessarim
