#pragma once

#include "driver/driver.h"

namespace tessarim {

/// Runs one command, and answers with one line of JSON: {}, the state, or {"error": "..."}.
std::string run_command(Driver& driver, const std::string& line);

} // namespace tessarim
