#include "match/difficulty.h"

namespace tessarim {
Strength strength_of(Level) {
    return {1, 40};
}
Strength strength_of(ChallengeStep) {
    return {1, 40};
}
} // namespace tessarim
