#include "platform/image_decoder.h"

#include <SDL.h>
#include <SDL_image.h>
#include <malloc.h>

#include <algorithm>
#include <csetjmp>
#include <cstdio>

// After <cstdio>, which it needs and does not include.
#include <jpeglib.h>

namespace tessarim {
namespace {

constexpr Uint32 pixel_format = SDL_PIXELFORMAT_BGRA32;

struct Pixel {
    Uint8 blue, green, red, alpha;
};

Pixel* row_of(const SDL_Surface& surface, int y) {
    return reinterpret_cast<Pixel*>(static_cast<char*>(surface.pixels) +
                                    std::ptrdiff_t{y} * surface.pitch);
}

Sdl<SDL_Surface> blank_surface(int width, int height) {
    return owned(SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, pixel_format),
                 "make a surface");
}

/// Weighted by alpha, or the colour of transparent pixels would bleed into the edges.
Pixel mean_of(std::initializer_list<Pixel> pixels) {
    unsigned blue = 0, green = 0, red = 0, alpha = 0;
    for (const Pixel& pixel : pixels) {
        blue += pixel.blue * pixel.alpha;
        green += pixel.green * pixel.alpha;
        red += pixel.red * pixel.alpha;
        alpha += pixel.alpha;
    }
    const auto mean = [&](unsigned sum) { return static_cast<Uint8>(sum / std::max(alpha, 1u)); };
    return {mean(blue), mean(green), mean(red), static_cast<Uint8>(alpha / pixels.size())};
}

Sdl<SDL_Surface> halved(const SDL_Surface& large) {
    auto small = blank_surface((large.w + 1) / 2, (large.h + 1) / 2);
    for (int y = 0; y < small->h; ++y) {
        const Pixel* upper = row_of(large, 2 * y);
        const Pixel* lower = row_of(large, std::min(2 * y + 1, large.h - 1));
        for (int x = 0; x < small->w; ++x) {
            const int right = std::min(2 * x + 1, large.w - 1);
            row_of(*small, y)[x] =
                mean_of({upper[2 * x], upper[right], lower[2 * x], lower[right]});
        }
    }
    return small;
}

/// The backgrounds are most of the time to the first frame, and libjpeg can skip the detail that
/// a small window would not show.
class JpegDecoder {
public:
    JpegDecoder() {
        info_.err = jpeg_std_error(&errors_);
        info_.client_data = &escape_;
        errors_.error_exit = [](j_common_ptr info) {
            std::longjmp(*static_cast<std::jmp_buf*>(info->client_data), 1);
        };
        errors_.output_message = [](j_common_ptr) {};
    }
    JpegDecoder(const JpegDecoder&) = delete;
    ~JpegDecoder() { jpeg_destroy_decompress(&info_); }

    /// An error jumps back to the top, so no local here may need a destructor.
    Sdl<SDL_Surface> decode(std::FILE* file, int shrink) {
        if (setjmp(escape_)) return nullptr;
        jpeg_create_decompress(&info_);
        jpeg_stdio_src(&info_, file);
        jpeg_read_header(&info_, TRUE);
        info_.out_color_space = JCS_EXT_BGRA;
        info_.scale_denom = shrink;
        jpeg_start_decompress(&info_);

        surface_ = blank_surface(static_cast<int>(info_.output_width),
                                 static_cast<int>(info_.output_height));
        for (int y = 0; y < surface_->h; ++y) {
            auto* row = reinterpret_cast<JSAMPROW>(row_of(*surface_, y));
            jpeg_read_scanlines(&info_, &row, 1);
        }
        return std::move(surface_);
    }

private:
    jpeg_decompress_struct info_{};
    jpeg_error_mgr errors_{};
    std::jmp_buf escape_{};
    Sdl<SDL_Surface> surface_;
};

struct FileCloser {
    void operator()(std::FILE* file) const { std::fclose(file); }
};

Sdl<SDL_Surface> decode_file(const std::filesystem::path& path, int shrink) {
    if (path.extension() == ".jpg") {
        const std::unique_ptr<std::FILE, FileCloser> file(std::fopen(path.c_str(), "rb"));
        return file ? JpegDecoder().decode(file.get(), shrink) : nullptr;
    }

    Sdl<SDL_Surface> surface(IMG_Load(path.c_str()));
    if (surface) surface.reset(SDL_ConvertSurfaceFormat(surface.get(), pixel_format, 0));
    for (; surface && shrink > 1; shrink /= 2) surface = halved(*surface);
    return surface;
}

bool prepare_for_threads() {
    // Left to itself this would happen in the threads, where it is not safe.
    IMG_Init(IMG_INIT_PNG);
#ifdef __GLIBC__
    // Or each thread's heap would keep the memory of the largest image that it has decoded.
    mallopt(M_MMAP_THRESHOLD, 128 << 10);
#endif
    return true;
}

} // namespace

Decoding start_decoding(std::filesystem::path folder, std::vector<ImageFile> files, int shrink) {
    [[maybe_unused]] static const bool prepared = prepare_for_threads();
    return std::async(
        std::launch::async, [folder = std::move(folder), files = std::move(files), shrink] {
            Sdl<SDL_Surface> surface;
            for (const ImageFile& file : files) {
                // A stand-in of lower density has that much less to lose.
                const int own_shrink = std::max(1, shrink * file.density / files.front().density);
                if (!surface) surface = decode_file(folder / file.path, own_shrink);
            }
            SDL_TLSCleanup();
            return surface;
        });
}

} // namespace tessarim
