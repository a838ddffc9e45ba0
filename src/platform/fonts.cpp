/*
 * Turns face names into font files through fontconfig, then measures and renders text with
 * SDL_ttf. The files that `find` returns are paired with the faces by position, and that order is
 * also the order of fallback. Measuring and rendering both split a text with `runs_of`, so a
 * character is taken from the same face in both. A face keeps one handle that stays at the
 * measuring size and another that is resized for rendering.
 */
#include "platform/fonts.h"

#include <SDL_ttf.h>
#include <fontconfig/fontconfig.h>

#include <algorithm>

#include "platform/shared_library.h"
#include "runtime/text.h"

namespace tessarim {
namespace {

/// Large enough that rounding to whole pixels does not show in a measured width.
constexpr int measuring_size = 200;
// Checked before a new width goes in, so the map may hold 8193 entries before it is emptied as a
// whole.
constexpr std::size_t most_cached_widths = 8192;

/// The functions of fontconfig and SDL_ttf that the fonts call. The two and what they depend on
/// are loaded by the first search for fonts, which runs while the window opens, rather than before
/// the program can begin to open it.
struct TextLibraries {
// The leading `::` picks the global function, since the member has the same name. Taking its type
// does not link against it.
#define TESSARIM_FUNCTION(name) decltype(&::name) name
    TESSARIM_FUNCTION(FcInitLoadConfigAndFonts);
    TESSARIM_FUNCTION(FcConfigDestroy);
    TESSARIM_FUNCTION(FcNameParse);
    TESSARIM_FUNCTION(FcDefaultSubstitute);
    TESSARIM_FUNCTION(FcFontMatch);
    TESSARIM_FUNCTION(FcPatternDestroy);
    TESSARIM_FUNCTION(FcPatternGetString);
    TESSARIM_FUNCTION(FcPatternGetInteger);
    TESSARIM_FUNCTION(TTF_Init);
    TESSARIM_FUNCTION(TTF_Quit);
    TESSARIM_FUNCTION(TTF_OpenFontIndex);
    TESSARIM_FUNCTION(TTF_CloseFont);
    TESSARIM_FUNCTION(TTF_SetFontHinting);
    TESSARIM_FUNCTION(TTF_SetFontSize);
    TESSARIM_FUNCTION(TTF_SetFontOutline);
    TESSARIM_FUNCTION(TTF_GlyphIsProvided32);
    TESSARIM_FUNCTION(TTF_SizeUTF8);
    TESSARIM_FUNCTION(TTF_RenderUTF8_Blended);
    TESSARIM_FUNCTION(TTF_FontAscent);
#undef TESSARIM_FUNCTION

    /// Once for the whole program; throws if a library is missing.
    static const TextLibraries& get() {
        // A static local is initialised once even if several threads arrive together. If a library
        // is missing the exception leaves it uninitialised, so the next call tries again.
        static const TextLibraries loaded = [] {
            const SharedLibrary fc("libfontconfig.so.1");
            const SharedLibrary ttf("libSDL2_ttf-2.0.so.0");
#define TESSARIM_FUNCTION(library, name) library.function<decltype(::name)>(#name)
            // The order must be that of the members above. The compiler would not notice a swap of
            // two functions of one type, such as FcDefaultSubstitute and FcPatternDestroy, or
            // TTF_SetFontHinting and TTF_SetFontOutline.
            return TextLibraries{TESSARIM_FUNCTION(fc, FcInitLoadConfigAndFonts),
                                 TESSARIM_FUNCTION(fc, FcConfigDestroy),
                                 TESSARIM_FUNCTION(fc, FcNameParse),
                                 TESSARIM_FUNCTION(fc, FcDefaultSubstitute),
                                 TESSARIM_FUNCTION(fc, FcFontMatch),
                                 TESSARIM_FUNCTION(fc, FcPatternDestroy),
                                 TESSARIM_FUNCTION(fc, FcPatternGetString),
                                 TESSARIM_FUNCTION(fc, FcPatternGetInteger),
                                 TESSARIM_FUNCTION(ttf, TTF_Init),
                                 TESSARIM_FUNCTION(ttf, TTF_Quit),
                                 TESSARIM_FUNCTION(ttf, TTF_OpenFontIndex),
                                 TESSARIM_FUNCTION(ttf, TTF_CloseFont),
                                 TESSARIM_FUNCTION(ttf, TTF_SetFontHinting),
                                 TESSARIM_FUNCTION(ttf, TTF_SetFontSize),
                                 TESSARIM_FUNCTION(ttf, TTF_SetFontOutline),
                                 TESSARIM_FUNCTION(ttf, TTF_GlyphIsProvided32),
                                 TESSARIM_FUNCTION(ttf, TTF_SizeUTF8),
                                 TESSARIM_FUNCTION(ttf, TTF_RenderUTF8_Blended),
                                 TESSARIM_FUNCTION(ttf, TTF_FontAscent)};
#undef TESSARIM_FUNCTION
        }();
        return loaded;
    }
};

const TextLibraries& lib() {
    return TextLibraries::get();
}

using Config = std::unique_ptr<FcConfig, decltype(&FcConfigDestroy)>;
using Pattern = std::unique_ptr<FcPattern, decltype(&FcPatternDestroy)>;

// The first value of the property, or an empty string if the pattern is null or lacks it, so a
// failed match can be passed in unchecked.
std::string text_of(const Pattern& pattern, const char* property) {
    FcChar8* text = nullptr;
    if (!pattern || lib().FcPatternGetString(pattern.get(), property, 0, &text) != FcResultMatch)
        return "";
    // The characters belong to the pattern, so they are copied before it is destroyed.
    return reinterpret_cast<const char*>(text);
}

Fonts::File find_font(FcConfig* config, const std::string& face) {
    const Pattern wanted(lib().FcNameParse(reinterpret_cast<const FcChar8*>(face.c_str())),
                         lib().FcPatternDestroy);
    // A name may carry properties after the family, as in "Sans:bold"; the family alone is
    // compared with the match below.
    const std::string family = text_of(wanted, FC_FAMILY);
    // Fills in what the name left open, such as weight and slant, which matching expects to be
    // set.
    lib().FcDefaultSubstitute(wanted.get());

    // There is always a best match, but any other family would break the layout or lack glyphs.
    FcResult result{};
    const Pattern match(lib().FcFontMatch(config, wanted.get(), &result), lib().FcPatternDestroy);
    if (text_of(match, FC_FAMILY) != family) {
        throw std::runtime_error("the font " + family + " is not installed");
    }
    Fonts::File file{text_of(match, FC_FILE)};
    // A collection file holds several fonts, and this says which one. Without the property the
    // index stays 0.
    lib().FcPatternGetInteger(match.get(), FC_INDEX, 0, &file.index);
    return file;
}

// In pixels at the size and outline last set on the font, so the caller must have set them.
int width_in(TTF_Font* font, const std::string& text) {
    int width = 0;
    lib().TTF_SizeUTF8(font, text.c_str(), &width, nullptr);
    return width;
}

// `at` is a copy because SDL writes the clipped rectangle back into it. Text that yields no
// surface is skipped.
void blit_text(TTF_Font* font, const std::string& text, SDL_Color color, SDL_Surface* onto,
               SDL_Rect at) {
    const Sdl<SDL_Surface> glyphs(lib().TTF_RenderUTF8_Blended(font, text.c_str(), color));
    if (glyphs) SDL_BlitSurface(glyphs.get(), nullptr, onto, &at);
}

} // namespace

/// A font file, opened when it is first needed: most games never touch the large CJK ones.
class Fonts::Face {
public:
    Face(std::string_view name, File file) : name(name), file_(std::move(file)) {
        // SDL_ttf counts its starts, so each face holds one and gives it back in its destructor.
        // If this throws, the destructor does not run and nothing is given back.
        if (lib().TTF_Init() != 0) throw sdl_error("start the text renderer");
    }
    ~Face() {
        // The members would be destroyed after this body, and so after TTF_Quit; the fonts have to
        // be closed before it.
        measuring_.reset();
        rendering_.reset();
        lib().TTF_Quit();
    }

    // A view, so the caller's string must outlive the face. The keys of the width cache are views
    // of face names too.
    const std::string_view name;

    TTF_Font* measuring() { return opened(measuring_); }
    // Size and outline are set again on each call because one handle serves them all: a pointer
    // from an earlier call changes with it.
    TTF_Font* rendering(int pixel_size, int outline = 0) {
        TTF_Font* font = opened(rendering_);
        lib().TTF_SetFontSize(font, pixel_size);
        lib().TTF_SetFontOutline(font, outline);
        return font;
    }
    // Asking for a glyph opens the font file if it is not open yet.
    bool has(char32_t code) { return lib().TTF_GlyphIsProvided32(measuring(), code) != 0; }

private:
    using Handle = std::unique_ptr<TTF_Font, decltype(&TTF_CloseFont)>;

    TTF_Font* opened(Handle& font) const {
        if (font) return font.get();
        font.reset(lib().TTF_OpenFontIndex(file_.path.c_str(), measuring_size, file_.index));
        if (!font) throw sdl_error("read the font " + file_.path);
        // Hinting would fit the glyphs to the pixel grid, and widths would no longer grow in
        // proportion to the size, which `width` relies on.
        lib().TTF_SetFontHinting(font.get(), TTF_HINTING_NONE);
        return font.get();
    }

    File file_;
    Handle measuring_{nullptr, lib().TTF_CloseFont};
    Handle rendering_{nullptr, lib().TTF_CloseFont};
};

std::vector<Fonts::File> Fonts::find(std::span<const std::string_view> faces) {
    // A configuration of its own, not fontconfig's current one, which keeps this usable on another
    // thread.
    const Config config(lib().FcInitLoadConfigAndFonts(), lib().FcConfigDestroy);
    std::vector<File> files;
    for (const std::string_view face : faces)
        files.push_back(find_font(config.get(), std::string(face)));
    return files;
}

Fonts::Fonts(std::span<const std::string_view> faces, std::vector<File> files) {
    // Opens no font file yet. Fewer files than faces makes `at` throw.
    for (std::size_t n = 0; n < faces.size(); ++n)
        faces_.push_back(std::make_unique<Face>(faces[n], std::move(files.at(n))));
}

Fonts::~Fonts() = default;

bool Fonts::has_glyph(char32_t code) {
    return face_with(code) != nullptr;
}

// Tries the faces in order, opening them as it goes, so a character that none has opens them all.
Fonts::Face* Fonts::face_with(char32_t code) {
    const auto found = std::ranges::find_if(faces_, [&](auto& face) { return face->has(code); });
    return found == faces_.end() ? nullptr : found->get();
}

std::vector<Fonts::Run> Fonts::runs_of(const std::string& text, std::string_view name) {
    // `name` must be one of the faces given to the constructor, as the result is used without a
    // check.
    Face* const wanted = std::ranges::find(faces_, name, &Face::name)->get();
    std::vector<Run> runs;
    for (const Character& character : characters_of(text)) {
        Face* face = wanted->has(character.code) ? wanted : face_with(character.code);
        // A character that no face has stays with the wanted face, which draws its sign for a
        // missing glyph.
        if (!face) face = wanted;
        // Neighbours of one face share a run: if the wanted face lacks the second of three
        // characters and another has it, there are three runs.
        if (runs.empty() || runs.back().face != face) runs.push_back({face, ""});
        runs.back().text += character.bytes;
    }
    return runs;
}

double Fonts::width(const std::string& text, const Font& font) {
    if (widths_per_size_.size() > most_cached_widths) widths_per_size_.clear();
    // The entry is the width at font size 1, so one entry serves all sizes. A text 500 pixels wide
    // at 200 is kept as 2.5, which gives 60 at size 24 and 63 at size 25.
    const auto [entry, is_new] = widths_per_size_.try_emplace({font.face, text});
    if (is_new) {
        for (const Run& run : runs_of(text, font.face)) {
            entry->second += width_in(run.face->measuring(), run.text) / double{measuring_size};
        }
    }
    return std::ceil(entry->second * font.size);
}

Fonts::Rendered Fonts::render(const std::string& text, std::string_view face, int pixel_size,
                              bool outlined) {
    const std::vector<Run> runs = runs_of(text, face);
    // With an outline at size 36 the margin is 2, the baseline 2 + 43 = 45 and the height 45 + 14
    // + 2 = 61. Below size 36 the margin is 1.
    const int margin = outlined ? std::max(1, pixel_size / 18) : 0;
    // Room for the tallest script above the baseline and the deepest below it.
    const int baseline = margin + pixel_size * 6 / 5;
    const int height = baseline + pixel_size * 2 / 5 + margin;

    std::vector<SDL_Point> places;
    int width = 0;
    for (const Run& run : runs) {
        TTF_Font* font = run.face->rendering(pixel_size);
        // Subtracting the ascent puts runs of different faces on one baseline.
        places.push_back({width + margin, baseline - lib().TTF_FontAscent(font)});
        width += width_in(font, run.text);
    }

    // Empty text still gets a surface, one pixel wide at least.
    auto surface = owned(SDL_CreateRGBSurfaceWithFormat(0, std::max(1, width + 2 * margin), height,
                                                        32, SDL_PIXELFORMAT_ARGB8888),
                         "render text");
    const auto paint = [&](int outline, SDL_Color color) {
        for (std::size_t n = 0; n < runs.size(); ++n) {
            // An outline makes the glyphs' surface larger by its width on each side; moving it
            // back by as much keeps it centred behind the white glyphs.
            blit_text(runs[n].face->rendering(pixel_size, outline), runs[n].text, color,
                      surface.get(), {places[n].x - outline, places[n].y - outline, 0, 0});
        }
    };
    if (outlined) {
        // All outlines come before any white, or the outline of one run could cover the end of the
        // run before it.
        paint(margin, {0, 0, 0, 255});
    } else {
        SDL_FillRect(surface.get(), nullptr, 0x00FFFFFF); // or the glyphs' edges would darken
    }
    paint(0, {255, 255, 255, 255});
    return {std::move(surface), baseline, margin};
}

} // namespace tessarim
