/*
 * Runs the commands from standard input one by one until the input ends or the game asks to exit.
 */
#include <iostream>

#include "driver/commands.h"
#include "platform/curl_http.h"

int main(int argc, char** argv) try {
    using namespace tessarim;
    const auto options = parse_options(
        argc, argv,
        "Tessarim with no window and no clock. Reads one command a line and answers each in JSON:\n"
        "move X Y, press, release, frames N, answer yes|no|TEXT, resize W H, shot FILE, state.");
    if (!options) return 0;

    CurlHttp http(driver_request_limit);
    Disk disk;
    Driver driver(*options, http, disk);
    // The exit flag is tested before getline, so no further line is waited for once the player has
    // left.
    for (std::string line; !driver.game().exit_requested && std::getline(std::cin, line);) {
        // std::endl flushes, so a program at the other end of a pipe gets its answer at once.
        std::cout << run_command(driver, line) << std::endl;
    }
    driver.close();
    return 0;
} catch (const std::exception& error) {
    std::cerr << "tessarim-drive: " << error.what() << '\n';
    return 1;
}
