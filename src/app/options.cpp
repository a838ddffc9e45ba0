/*
 * Turns the command line into checked options. The server and the seed are first taken as text,
 * with defaults in the same form, so that given and default values pass through the same checks.
 * An option with a bad value ends in an exception whose message names the option, while a request
 * for help or the version ends in an empty result.
 */
#include "app/options.h"

#include <CLI/CLI.hpp>
#include <algorithm>
#include <cctype>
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
    // from_chars stops at the first character that does not fit, so the end is compared too: "12x"
    // reads as 12 but is refused. A minus sign, an empty text and a number too large for 64 bits
    // give an error.
    if (error != std::errc() || end != text.data() + text.size()) {
        throw std::runtime_error("--seed needs a whole number of 0 or more, not '" + text + "'");
    }
    return seed;
}

bool is_port(std::string_view text) {
    int port = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), port);
    // An empty text fails in from_chars; 0 and 70000 can be read but fail the range.
    return error == std::errc() && end == text.data() + text.size() && port >= 1 && port <= 65535;
}

bool is_host(std::string_view host) {
    // Bytes beyond ASCII are those of a name in another script.
    const auto is_name_character = [](char c) {
        // isalnum is undefined for negative values, which a plain char beyond ASCII may have.
        const auto byte = static_cast<unsigned char>(c);
        return std::isalnum(byte) || byte >= 0x80 || c == '-' || c == '.' || c == '_';
    };
    const auto is_ip_v6_character = [](char c) {
        return std::isxdigit(static_cast<unsigned char>(c)) || c == ':' || c == '.';
    };
    // Only a bracketed host may contain colons. "[]" is too short for this branch and fails below
    // on its brackets.
    if (host.size() > 2 && host.front() == '[' && host.back() == ']')
        return std::ranges::all_of(host.substr(1, host.size() - 2), is_ip_v6_character);
    return !host.empty() && std::ranges::all_of(host, is_name_character);
}

/// A host, and a colon and a port after it if there is one.
bool is_authority(std::string_view authority) {
    const std::size_t colon = authority.rfind(':');
    // A colon with a bracket after it lies inside an IPv6 address. "[::1]" thus has no port, while
    // in "[::1]:8080" the last colon starts one. "host:" has an empty port and is refused.
    const bool has_port = colon != authority.npos && authority.find(']', colon) == authority.npos;
    if (!has_port) return is_host(authority);
    return is_host(authority.substr(0, colon)) && is_port(authority.substr(colon + 1));
}

/// Paths are appended to the address as it stands, so it must not end in a slash.
std::string server_from(std::string url) {
    url.erase(url.find_last_not_of('/') + 1);
    const std::size_t scheme_end = url.find("://");
    const std::string_view scheme = std::string_view(url).substr(0, scheme_end);
    if (scheme_end == url.npos || (scheme != "http" && scheme != "https")) {
        throw std::runtime_error("--server needs an address that begins with http:// or https://");
    }
    const std::string_view rest = std::string_view(url).substr(scheme_end + 3);
    // Refuses spaces and control characters anywhere after the scheme, the path included. The cast
    // lets bytes beyond ASCII through.
    const bool is_printable = std::ranges::all_of(
        rest, [](char c) { return static_cast<unsigned char>(c) > ' ' && c != '\x7f'; });
    // Only the part before a path, query or fragment is checked as host and port: "host:80/base"
    // is checked as "host:80", and the path is kept.
    if (!is_printable || !is_authority(rest.substr(0, rest.find_first_of("/?#")))) {
        const std::string needs = "--server needs a host, and a port from 1 to 65535 if any";
        throw std::runtime_error(needs + ", not '" + url + "'");
    }
    return url;
}

} // namespace

std::optional<Options> parse_options(int argc, const char* const* argv,
                                     const std::string& description, const UserLookup& user) {
    Options options;
    std::string save_dir;
    std::string server = "http://" + std::string(protocol::default_address);
    std::string seed = std::to_string(std::random_device()());

    CLI::App app(description, std::filesystem::path(argv[0]).filename());
    app.set_version_flag("--version", "Tessarim " TESSARIM_VERSION);
    const CLI::Option* const save_dir_option =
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
    // Only where none is given, since a user may have no home folder to find it in.
    options.save_dir =
        save_dir_option->count() ? std::filesystem::path(save_dir) : default_save_folder(user);
    options.server = server_from(server);
    options.seed = seed_from(seed);
    return options;
}

} // namespace tessarim
