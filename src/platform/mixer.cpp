/*
 * Plays sounds and looped music through SDL_mixer, which is loaded when the device is opened.
 * `Mixer` checks the files and remembers the wanted music even without a device; `Device` exists
 * only once audio is open and owns what has been loaded. Until then, or if opening fails, calls to
 * play are ignored.
 */
#include "platform/mixer.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include <algorithm>
#include <array>
#include <optional>
#include <stdexcept>
#include <utility>

#include "platform/sdl.h"
#include "platform/shared_library.h"

namespace tessarim {
namespace {

constexpr int sample_rate = 44100;
constexpr int buffer_samples = 1024;
constexpr int music_fade_in_ms = 800;

/// The functions of SDL_mixer that the game calls.
struct MixerLibrary {
    decltype(&Mix_OpenAudio) open_audio;
    decltype(&Mix_CloseAudio) close_audio;
    decltype(&Mix_LoadWAV_RW) load_wav;
    decltype(&Mix_FreeChunk) free_chunk;
    decltype(&Mix_GroupAvailable) group_available;
    decltype(&Mix_PlayChannelTimed) play_channel;
    decltype(&Mix_LoadMUS) load_music;
    decltype(&Mix_FreeMusic) free_music;
    decltype(&Mix_FadeInMusic) fade_in_music;

    /// Throws if SDL_mixer lacks one of them.
    static MixerLibrary of(const SharedLibrary& mixer) {
#define TESSARIM_MIX(name) mixer.function<decltype(Mix_##name)>("Mix_" #name)
        return MixerLibrary{
            TESSARIM_MIX(OpenAudio), TESSARIM_MIX(CloseAudio),     TESSARIM_MIX(LoadWAV_RW),
            TESSARIM_MIX(FreeChunk), TESSARIM_MIX(GroupAvailable), TESSARIM_MIX(PlayChannelTimed),
            TESSARIM_MIX(LoadMUS),   TESSARIM_MIX(FreeMusic),      TESSARIM_MIX(FadeInMusic)};
#undef TESSARIM_MIX
    }
};

} // namespace

class Mixer::Device {
public:
    /// SDL_mixer is loaded here rather than at the start, with all the decoders that it brings.
    static std::unique_ptr<Device> open(const std::string& library) {
        // Without SDL_mixer the game is silent, and says so.
        const auto& loaded = load_once<MixerLibrary>(
            library, "the game is silent, since SDL_mixer cannot be loaded: ");
        const MixerLibrary* const mix = loaded.functions ? &*loaded.functions : nullptr;
        if (!mix || SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) return nullptr;
        // Made before the audio is opened, so that its destructor undoes SDL_InitSubSystem if
        // opening fails.
        auto device = std::make_unique<Device>(*mix);
        if (mix->open_audio(sample_rate, AUDIO_S16SYS, 2, buffer_samples) != 0) return nullptr;
        return device;
    }

    explicit Device(const MixerLibrary& mix) : mix_(mix), music_(nullptr, mix.free_music) {}
    Device(const Device&) = delete;
    Device& operator=(const Device&) = delete;
    ~Device() {
        // Music and sounds have to be freed while the audio is still open.
        music_.reset();
        chunks_.clear();
        mix_.close_audio();
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
    }

    void play(const std::filesystem::path& file, int priority) {
        // A sound is loaded when first played and kept for later. If loading fails the entry stays
        // null, and the next call tries again.
        Chunk& chunk = chunks_.try_emplace(file, nullptr, mix_.free_chunk).first->second;
        // The 1 makes SDL_mixer close the file after reading.
        if (!chunk) chunk.reset(mix_.load_wav(SDL_RWFromFile(file.c_str(), "rb"), 1));
        if (!chunk) throw sdl_error("read the sound " + file.string());

        // The -1 asks for a free channel of any group; the answer is negative if all are busy.
        int voice = mix_.group_available(-1);
        if (voice < 0) {
            // With all channels busy, the first of those with the lowest priority is taken over.
            // If the lowest is 2, a sound of priority 2 replaces it and one of priority 1 is
            // dropped.
            voice = static_cast<int>(std::ranges::min_element(priorities_) - priorities_.begin());
            if (priorities_[voice] > priority) return;
        }
        priorities_[voice] = priority;
        // Played once, with no limit on its time.
        mix_.play_channel(voice, chunk.get(), 0, -1);
    }

    void loop(const std::filesystem::path& file) {
        // The new music is loaded before the old is freed, which also stops the old. The -1 below
        // repeats it without end.
        music_.reset(mix_.load_music(file.c_str()));
        if (!music_) throw sdl_error("read the sound " + file.string());
        mix_.fade_in_music(music_.get(), -1, music_fade_in_ms);
    }

    void stop_music() { music_.reset(); }

private:
    using Chunk = std::unique_ptr<Mix_Chunk, decltype(&Mix_FreeChunk)>;

    const MixerLibrary& mix_;
    std::map<std::filesystem::path, Chunk> chunks_;
    std::unique_ptr<Mix_Music, decltype(&Mix_FreeMusic)> music_;
    std::array<int, MIX_CHANNELS> priorities_{};
};

Mixer::Mixer(const std::filesystem::path& data_folder, std::span<const Sound> sounds,
             std::string library)
    : library_(std::move(library)) {
    for (const Sound sound : sounds) {
        const auto file = data_folder / "sounds" / (std::string(sound) + ".wav");
        // Checked for all sounds at the start, so a missing file shows at once and not when it is
        // first played.
        if (!is_regular_file(file))
            throw std::runtime_error("cannot read the sound " + file.string());
        files_[sound] = file;
    }
}

Mixer::~Mixer() = default;

void Mixer::open_device() {
    device_ = Device::open(library_);
    // The wish is cleared first, or `set_music` would see no change and return without starting
    // it.
    set_music(std::exchange(music_, std::nullopt));
}

void Mixer::play(Sound sound, int priority) {
    if (device_) device_->play(files_.at(sound), priority);
}

void Mixer::set_music(std::optional<Sound> music) {
    // The wish is stored even without a device. Asking for the music that is already set lets it
    // play on instead of restarting it.
    if (std::exchange(music_, music) == music || !device_) return;
    music ? device_->loop(files_.at(*music)) : device_->stop_music();
}

} // namespace tessarim
