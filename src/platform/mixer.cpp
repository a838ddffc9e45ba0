#include "platform/mixer.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include <algorithm>
#include <array>
#include <utility>

#include "platform/sdl.h"

namespace tessarim {
namespace {

constexpr int sample_rate = 44100;
constexpr int buffer_samples = 1024;
constexpr int music_fade_in_ms = 800;

} // namespace

class Mixer::Device {
public:
    static std::unique_ptr<Device> open() {
        if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) return nullptr;
        auto device = std::make_unique<Device>();
        if (Mix_OpenAudio(sample_rate, AUDIO_S16SYS, 2, buffer_samples) != 0) return nullptr;
        return device;
    }

    ~Device() {
        music_.reset();
        chunks_.clear();
        Mix_CloseAudio();
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
    }

    void play(const std::filesystem::path& file, int priority) {
        Chunk& chunk = chunks_.try_emplace(file, nullptr, Mix_FreeChunk).first->second;
        if (!chunk) chunk.reset(Mix_LoadWAV(file.c_str()));
        if (!chunk) throw sdl_error("read the sound " + file.string());

        int voice = Mix_GroupAvailable(-1);
        if (voice < 0) {
            voice = static_cast<int>(std::ranges::min_element(priorities_) - priorities_.begin());
            if (priorities_[voice] > priority) return;
        }
        priorities_[voice] = priority;
        Mix_PlayChannel(voice, chunk.get(), 0);
    }

    void loop(const std::filesystem::path& file) {
        music_.reset(Mix_LoadMUS(file.c_str()));
        if (!music_) throw sdl_error("read the sound " + file.string());
        Mix_FadeInMusic(music_.get(), -1, music_fade_in_ms);
    }

    void stop_music() { music_.reset(); }

private:
    using Chunk = std::unique_ptr<Mix_Chunk, decltype(&Mix_FreeChunk)>;

    std::map<std::filesystem::path, Chunk> chunks_;
    std::unique_ptr<Mix_Music, decltype(&Mix_FreeMusic)> music_{nullptr, Mix_FreeMusic};
    std::array<int, MIX_CHANNELS> priorities_{};
};

Mixer::Mixer(const std::filesystem::path& data_folder, std::span<const Sound> sounds) {
    for (const Sound sound : sounds) {
        const auto file = data_folder / "sounds" / (std::string(sound) + ".wav");
        if (!is_regular_file(file))
            throw std::runtime_error("cannot read the sound " + file.string());
        files_[sound] = file;
    }
}

Mixer::~Mixer() = default;

void Mixer::open_device() {
    device_ = Device::open();
    set_music(std::exchange(music_, std::nullopt));
}

void Mixer::play(Sound sound, int priority) {
    if (device_) device_->play(files_.at(sound), priority);
}

void Mixer::set_music(std::optional<Sound> music) {
    if (std::exchange(music_, music) == music || !device_) return;
    music ? device_->loop(files_.at(*music)) : device_->stop_music();
}

} // namespace tessarim
