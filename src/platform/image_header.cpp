/*
 * Finds the size of a PNG or JPEG from its header. The first two bytes choose the reader, which
 * goes on from there in the same stream; failures to open or read are caught by one check at the
 * end.
 */
#include "platform/image_header.h"

#include <fstream>

namespace tessarim {
namespace {

// Past the end of the file each byte reads as 0xFF, so callers must check the stream before they
// trust the value.
std::uint64_t read_big_endian(std::istream& file, int bytes) {
    std::uint64_t value = 0;
    while (bytes-- > 0) value = value << 8 | (file.get() & 0xFF);
    return value;
}

double read_extent(std::istream& file, int bytes) {
    return static_cast<double>(read_big_endian(file, bytes));
}

Size read_png_size(std::istream& file) {
    file.ignore(14); // the rest of the signature, and the length and name of the header chunk
    // Braces evaluate in order, so the width is read first, as PNG stores it.
    return {.w = read_extent(file, 4), .h = read_extent(file, 4)};
}

Size read_jpeg_size(std::istream& file) {
    constexpr std::uint64_t baseline_frame = 0xFFC0;
    constexpr std::uint64_t progressive_frame = 0xFFC2;
    while (file) {
        const std::uint64_t marker = read_big_endian(file, 2);
        const auto length = static_cast<std::streamsize>(read_big_endian(file, 2));
        // The length counts its own two bytes, so a smaller one is invalid.
        if (length < 2) break;
        if (marker >= baseline_frame && marker <= progressive_frame) {
            file.ignore(1); // the sample precision
            // JPEG stores the height before the width.
            const double height = read_extent(file, 2);
            return {read_extent(file, 2), height};
        }
        file.ignore(length - 2);
    }
    return {};
}

} // namespace

std::optional<Size> read_image_size(const std::filesystem::path& path) {
    constexpr std::uint64_t png_signature = 0x8950;
    constexpr std::uint64_t jpeg_signature = 0xFFD8;
    constexpr double largest_extent = 16384;

    std::ifstream file(path, std::ios::binary);
    const std::uint64_t signature = read_big_endian(file, 2);
    Size size;
    if (signature == png_signature) size = read_png_size(file);
    if (signature == jpeg_signature) size = read_jpeg_size(file);

    const auto is_sane = [](double extent) { return extent > 0 && extent <= largest_extent; };
    if (!file || !is_sane(size.w) || !is_sane(size.h)) return std::nullopt;
    return size;
}

} // namespace tessarim
