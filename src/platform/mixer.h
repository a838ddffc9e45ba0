#pragma once

#include <filesystem>
#include <map>
#include <memory>
#include <span>
#include <string>

#include "runtime/services.h"

namespace tessarim {

/// Plays sounds/<name>.wav from the data folder. Without a sound device it is silent.
class Mixer : public Audio {
public:
    /// Throws if the file of one of the sounds is missing. Tests may name another library file.
    Mixer(const std::filesystem::path& data_folder, std::span<const Sound> sounds,
          std::string library = "libSDL2_mixer-2.0.so.0");
    ~Mixer() override;

    /// Opening the device can take long, so it is not done before the first frame is shown.
    /// Music that was asked for until then begins now.
    void open_device();

    void play(Sound sound, int priority) override;
    void set_music(std::optional<Sound> music) override;

private:
    class Device;

    std::string library_;
    std::map<Sound, std::filesystem::path> files_;
    std::optional<Sound> music_;
    std::unique_ptr<Device> device_;
};

} // namespace tessarim
