/*
 * Turns the command line into a running server. `run` parses the options and checks the address,
 * then `serve` builds the service and its listener and blocks until the listener is stopped.
 * Failures travel up as exceptions and become one line on stderr and a failing exit code.
 */
#include <CLI/CLI.hpp>
#include <iostream>

#include "protocol/requests.h"
#include "server/http/address.h"
#include "server/http/listener.h"
#include "server/http/open_files.h"
#include "server/service.h"

namespace tessarim::server {
namespace {

constexpr const char* program_name = "tessarim-server";

void serve(std::string_view address, const Settings& settings) {
    raise_open_file_limit();
    // Declared before the listener, which is built on it, so that it is also destroyed after it.
    Service service(settings);
    Listener listener(service, address);
    listener.stop_on_signals();
    // Asks the listener rather than repeating the option, so that port 0 shows as the port really
    // taken. `std::endl` flushes the line before `run` blocks.
    std::cout << "listening on " << listener.address() << std::endl;
    listener.run();
}

int run(int argc, char** argv) {
    std::string address(protocol::default_address);
    Settings settings;

    CLI::App app("The game server for online matches of Tessarim.", program_name);
    app.set_version_flag("--version", std::string(program_name) + " " TESSARIM_VERSION);
    app.add_option("--listen", address, "Where to listen; port 0 takes any free one")
        ->type_name("HOST:PORT")
        ->capture_default_str();
    app.add_option("--announcement", settings.announcement, "A line that the lobby shows");

    try {
        app.parse(argc, argv);
        if (!split_address(address)) {
            throw std::runtime_error(
                "--listen needs a host, and a port from 1 to 65535 or 0 for any free one, not '" +
                address + "'");
        }
        serve(address, settings);
        return EXIT_SUCCESS;
    } catch (const CLI::Success& help_or_version) {
        // Help and version arrive as exceptions that also derive from `std::exception`, so their
        // handler has to stand before the general one.
        return app.exit(help_or_version);
    } catch (const std::exception& error) {
        std::cerr << program_name << ": " << error.what() << '\n';
        return EXIT_FAILURE;
    }
}

} // namespace
} // namespace tessarim::server

int main(int argc, char** argv) {
    return tessarim::server::run(argc, argv);
}
