/*
 * Answers questions about progress from guarded entries, where one that is missing or fails its
 * guard counts as 0.
 */
#include "save/levels.h"

namespace tessarim {

bool is_cleared(const SaveFile& file, Level level) {
    return file.check(entry::level(level)).value_or(0) != 0;
}

int check_clear_levels(const SaveFile& file) {
    int highest = 0;
    for (const Level level : Level::all()) {
        // A later level overwrites an earlier one, so Level::all() must rise.
        if (is_cleared(file, level)) highest = level.value();
    }
    return highest;
}

ChallengeStep challenge_step(const SaveFile& file) {
    return ChallengeStep::checked(file.check(entry::challenge()).value_or(0))
        .value_or(ChallengeStep());
}

} // namespace tessarim
