#pragma once

#include <nlohmann/json.hpp>

#include "driver/driver.h"

namespace tessarim {

using Json = nlohmann::ordered_json;

/// The answer to `state`.
Json state_of(Driver& driver);

} // namespace tessarim
