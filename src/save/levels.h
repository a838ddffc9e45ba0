#pragma once

#include "save/save_file.h"

namespace tessarim {

bool is_cleared(const SaveFile& file, Level level);
/// The highest cleared level, or 0. Those below it need not be cleared.
int check_clear_levels(const SaveFile& file);

/// The first step if the entry fails its guard.
ChallengeStep challenge_step(const SaveFile& file);

} // namespace tessarim
