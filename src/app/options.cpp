#include "app/options.h"

#include <CLI/CLI.hpp>
#include <charconv>
#include <random>

#include "lang/language.h"
#include "platform/system.h"
#include "protocol/requests.h"

namespace tessarim {
namespace {

std::uint64_t seed_from(const std::string& text) {
    std::uint64_t seed = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), seed);
    if (error != std::errc() || end != text.data() + text.size()) {
        throw std::runtime_error("--seed needs a whole number of 0 or more, not '" + text + "'");
    }
    return seed;
}

/// Paths are appended to the address as it stands, so it must not end in a slash.
std::string server_from(std::string url) {
    url.erase(url.find_last_not_of('/') + 1);
    if (!url.starts_with("http://") && !url.starts_with("https://")) {
        throw std::runtime_error("--server needs an address that begins with http:// or https://");
    }
    return url;
}

} // namespace

std::optional<Options> parse_options(int argc, const char* const* argv,
                                     const std::string& description) {
    Options options;
    std::string save_dir = default_save_folder();
    std::string server = "http://" + std::string(protocol::default_address);
    std::string seed = std::to_string(std::random_device()());

    CLI::App app(description, std::filesystem::path(argv[0]).filename());
    app.set_version_flag("--version", "Tessarim " TESSARIM_VERSION);
    app.add_option("--save-dir", save_dir,
                   "Where the save file lies (default: $XDG_DATA_HOME/tessarim)")
        ->type_name("DIR");
    app.add_option("--lang", options.lang, language_codes())->type_name("CODE");
    app.add_option("--server", server, "The game server (default: " + server + ")")
        ->type_name("URL");
    app.add_option("--seed", seed, "The same seed and input give the same game")->type_name("N");
    app.add_flag("--fullscreen", options.fullscreen, "Fill the display");
    try {
        app.parse(argc, argv);
    } catch (const CLI::Success& answered) {
        app.exit(answered);
        return std::nullopt;
    }

    if (options.lang && !is_language(*options.lang)) {
        throw std::runtime_error("--lang needs " + language_codes() + ", not '" + *options.lang +
                                 "'");
    }
    options.save_dir = save_dir;
    options.server = server_from(server);
    options.seed = seed_from(seed);
    return options;
}

} // namespace tessarim
