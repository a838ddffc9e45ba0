#pragma once

#include <functional>
#include <ostream>
#include <string>

namespace tessarim {

/// Where the game tells why it stops. Tests stand in for the system's.
struct FailureOutlets {
    std::ostream& error;
    bool error_is_terminal;
    /// Returns once the player has closed it.
    std::function<void(const std::string& text)> show_box;
};

FailureOutlets system_outlets();

/// One line on standard error, and where that is no terminal, as for a game started from a
/// desktop's menu, a message box too, which waits for a click. From a terminal the game ends at
/// once.
void report_fatal_error(const std::string& reason,
                        const FailureOutlets& outlets = system_outlets());

} // namespace tessarim
