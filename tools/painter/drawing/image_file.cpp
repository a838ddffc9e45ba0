/*
 * Encodes a canvas into a file stream, as PNG through cairo or as JPEG through libjpeg. Neither
 * encoder checks its writes; the stream remembers a failure, and write_image() tests it once after
 * closing.
 */
#include "painter/drawing/image_file.h"

#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <stdexcept>
#include <vector>

// Needs <cstdio> before it.
#include <jpeglib.h>

namespace tessarim::painter {
namespace {

constexpr int jpeg_quality = 88;

void write_png(const Canvas& picture, std::ostream& out) {
    const auto append = [](void* stream, const unsigned char* bytes, unsigned count) {
        static_cast<std::ostream*>(stream)->write(reinterpret_cast<const char*>(bytes), count);
        return CAIRO_STATUS_SUCCESS;
    };
    if (cairo_surface_write_to_png_stream(picture.surface(), append, &out) !=
        CAIRO_STATUS_SUCCESS) {
        out.setstate(std::ios::failbit);
    }
}

/// Encodes in memory, because the library answers a failed write by ending the process.
void write_jpeg(const Canvas& picture, std::ostream& out) {
    jpeg_error_mgr errors{};
    jpeg_compress_struct jpeg{};
    // Set first, since creating the encoder may already report an error.
    jpeg.err = jpeg_std_error(&errors);
    jpeg_create_compress(&jpeg);
    const Owned<jpeg_compress_struct, jpeg_destroy_compress> encoder(&jpeg);

    unsigned char* bytes = nullptr;
    unsigned long count = 0;
    jpeg_mem_dest(&jpeg, &bytes, &count);
    jpeg.image_width = picture.columns();
    jpeg.image_height = picture.rows();
    jpeg.input_components = 3;
    jpeg.in_color_space = JCS_RGB;
    // Depends on the colour space above, and would undo a quality set before it.
    jpeg_set_defaults(&jpeg);
    jpeg_set_quality(&jpeg, jpeg_quality, TRUE);

    jpeg_start_compress(&jpeg, TRUE);
    std::vector<JSAMPLE> row(jpeg.image_width * jpeg.input_components);
    for (auto rest = picture.pixels(); !rest.empty(); rest = rest.subspan(jpeg.image_width)) {
        auto sample = row.begin();
        for (const std::uint32_t pixel : rest.first(jpeg.image_width)) {
            // Picks red, green and blue and drops alpha: 0xff204060 gives 0x20, 0x40 and 0x60. The
            // channels stay premultiplied, so transparent parts come out as if on black.
            for (const int shift : {16, 8, 0}) *sample++ = static_cast<JSAMPLE>(pixel >> shift);
        }
        JSAMPROW rows = row.data();
        jpeg_write_scanlines(&jpeg, &rows, 1);
    }
    jpeg_finish_compress(&jpeg);

    // The library allocated this buffer and leaves it to the caller to free. Its address and size
    // are final only after the finish.
    const Owned<unsigned char, std::free> encoded(bytes);
    out.write(reinterpret_cast<const char*>(encoded.get()), static_cast<std::streamsize>(count));
}

} // namespace

void write_image(const Canvas& picture, const std::filesystem::path& file) {
    std::ofstream out(file, std::ios::binary);
    if (file.extension() == ".jpg") {
        write_jpeg(picture, out);
    } else {
        write_png(picture, out);
    }
    // Closing flushes what is still buffered, so a full disk may show only now. A file that could
    // not be opened is also caught below.
    out.close();
    if (!out) throw std::runtime_error("cannot write " + file.string());
}

} // namespace tessarim::painter
