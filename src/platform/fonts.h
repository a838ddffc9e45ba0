#pragma once

#include <map>
#include <span>

#include "platform/sdl.h"
#include "runtime/picture.h"

namespace tessarim {

/// Measures and renders text with the fonts of the system. A character that its face lacks is
/// taken from the first other face that has it.
class Fonts {
public:
    struct Rendered {
        /// White, so that any colour can be laid over it; the outline is black.
        Sdl<SDL_Surface> surface;
        int baseline = 0;
        /// The pixels that the outline adds on each side.
        int margin = 0;
    };

    struct File {
        std::string path;
        int index = 0;
    };

    /// The file of each face, in their order; throws if one of them is not installed. It takes a
    /// while, so it may run on a thread of its own: it touches nothing that is shared.
    static std::vector<File> find(std::span<const std::string_view> faces);

    /// The faces in the files that `find` gave for them.
    Fonts(std::span<const std::string_view> faces, std::vector<File> files);
    explicit Fonts(std::span<const std::string_view> faces) : Fonts(faces, find(faces)) {}
    ~Fonts();

    /// In logical pixels, the same at every window size.
    double width(const std::string& text, const Font& font);
    Rendered render(const std::string& text, std::string_view face, int pixel_size, bool outlined);
    bool has_glyph(char32_t code);

private:
    class Face;
    struct Run {
        Face* face;
        std::string text;
    };

    Face* face_with(char32_t code);
    std::vector<Run> runs_of(const std::string& text, std::string_view face);

    std::vector<std::unique_ptr<Face>> faces_;
    std::map<std::pair<std::string_view, std::string>, double> widths_per_size_;
};

} // namespace tessarim
