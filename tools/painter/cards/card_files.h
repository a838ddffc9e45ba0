#pragma once

#include "painter/studio.h"

namespace tessarim::painter {

/// Both owners' faces of every card, in both art sets.
void add_card_jobs(std::vector<Job>& jobs);

} // namespace tessarim::painter
