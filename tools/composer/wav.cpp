/*
 * Builds a whole WAV file in memory and then writes it in one go. The outer RIFF chunk wraps a
 * format chunk and a data chunk, so each body is complete before its length is put in front of it.
 */
#include "wav.h"

#include <algorithm>
#include <cerrno>
#include <cmath>
#include <cstdint>
#include <fstream>
#include <string>
#include <system_error>

namespace tessarim::composer {
namespace {

/// Lowest byte first, whatever the order of this processor.
void append(std::string& bytes, int width, std::uint64_t value) {
    // The cast keeps the lowest eight bits: 1000 in four bytes becomes E8 03 00 00.
    for (int i = 0; i < width; ++i) bytes += static_cast<char>(value >> (8 * i));
}

std::string chunk(std::string name, const std::string& body) {
    // The length leaves out the name and itself. Format bodies have 16 bytes and stereo frames
    // four, so no chunk needs the padding byte that follows an odd length.
    append(name, 4, body.size());
    return name + body;
}

std::string format(const Sound& sound) {
    constexpr int whole_numbers = 1;
    constexpr int sample_bytes = 2;
    const std::size_t frame_bytes = sound.channels.size() * sample_bytes;

    std::string bytes;
    append(bytes, 2, whole_numbers);
    append(bytes, 2, sound.channels.size());
    append(bytes, 4, sample_rate);
    append(bytes, 4, sample_rate * frame_bytes);
    append(bytes, 2, frame_bytes);
    append(bytes, 2, 8 * sample_bytes);
    return bytes;
}

std::string samples(const Sound& sound) {
    std::string bytes;
    for (std::size_t i = 0; i < sound.length(); ++i) {
        for (const Wave& channel : sound.channels) {
            // Clamped before scaling, as a louder sample would wrap round to the other sign in 16
            // bits.
            const long sample = std::lround(std::clamp(channel[i], -1.0, 1.0) * INT16_MAX);
            append(bytes, 2, static_cast<std::uint16_t>(sample));
        }
    }
    return bytes;
}

} // namespace

void write_wav(const std::filesystem::path& path, const Sound& sound) {
    const std::string failure = "cannot write " + path.string();
    const std::string bytes =
        chunk("RIFF", "WAVE" + chunk("fmt ", format(sound)) + chunk("data", samples(sound)));

    // Taking the error code instead of an exception lets the message name the file.
    std::error_code error;
    std::filesystem::create_directories(path.parent_path(), error);
    if (error) throw std::system_error(error, failure);

    std::ofstream file(path, std::ios::binary);
    file << bytes;
    file.close(); // A full disk may show only when the last bytes are flushed.
    if (!file) throw std::system_error(errno, std::generic_category(), failure);
}

} // namespace tessarim::composer
