#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "runtime/picture.h"

// What the runtime needs of the machine that it runs on.

namespace tessarim {

class Graphics {
public:
    virtual ~Graphics() = default;

    /// In pixels.
    virtual Size display_size() const = 0;
    /// The sum of the supported levels among 2, 4 and 8.
    virtual int supported_anti_aliasing() const = 0;

    /// The size in pixels, read without decoding the file; nothing if it is missing or no image.
    virtual std::optional<Size> image_size(const std::string& path) = 0;
    virtual void release_texture(const Image& image) = 0;

    virtual double text_width(const std::string& text, const Font& font) = 0;
};

/// The name of a sound among the game's data.
using Sound = std::string_view;

class Audio {
public:
    virtual ~Audio() = default;

    /// When every voice is busy, a sound of the same or a lower priority gives way.
    virtual void play(Sound sound, int priority) = 0;
    /// Plays the sound in a loop, or stops the music.
    virtual void set_music(std::optional<Sound> music) = 0;
};

enum class RequestId : std::uint64_t { none };

struct HttpReply {
    RequestId id = RequestId::none;
    /// 0 when the request completed, whatever the server said.
    int status = 0;
    int http_status = 0;
    std::string result;
};

class Http {
public:
    virtual ~Http() = default;

    /// Starts a GET and returns at once. A token that is not empty goes into an Authorization
    /// header. Every request ends in exactly one reply.
    virtual RequestId get(const std::string& url, const std::string& token) = 0;
    /// The replies that have come since the last call. Never waits.
    virtual std::vector<HttpReply> poll() = 0;
    /// Why no request can succeed at all, such as a library that is missing; empty while they can.
    /// It is known by the time the first of them has failed for it.
    virtual std::string unavailable() const { return {}; }
};

struct Services {
    Graphics& graphics;
    Audio& audio;
    Http& http;
};

} // namespace tessarim
