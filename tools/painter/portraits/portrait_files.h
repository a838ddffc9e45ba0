#pragma once

#include "painter/studio.h"

namespace tessarim::painter {

/// The named portraits, small and large, in both art sets.
void add_portrait_jobs(std::vector<Job>& jobs);

} // namespace tessarim::painter
