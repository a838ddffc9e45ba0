#include "app/fatal_error.h"

#include <unistd.h>

#include <iostream>

#include "platform/system.h"

namespace tessarim {

FailureOutlets system_outlets() {
    return {std::cerr, isatty(STDERR_FILENO) == 1, show_fatal_error};
}

void report_fatal_error(const std::string& reason, const FailureOutlets& outlets) {
    outlets.error << "tessarim: " << reason << '\n';
    if (!outlets.error_is_terminal) outlets.show_box(reason);
}

} // namespace tessarim
