#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>

#include "platform/system.h"

namespace tessarim {

struct Options {
    std::filesystem::path save_dir;
    /// Overrides the saved choice for this run.
    std::optional<std::string> lang{};
    std::string server{};
    std::uint64_t seed = 0;
    bool fullscreen = false;
};

/// Nothing if --help or --version has been answered. Throws for a bad option.
std::optional<Options> parse_options(int argc, const char* const* argv,
                                     const std::string& description,
                                     const UserLookup& user = system_user());

} // namespace tessarim
