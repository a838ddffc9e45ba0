#pragma once

#include "painter/studio.h"

namespace tessarim::painter {

/// Every picture that both art sets share.
void add_interface_jobs(std::vector<Job>& jobs);

} // namespace tessarim::painter
