#pragma once

#include "sound.h"

namespace tessarim::composer {

/// The score on two lyres and a pad, as a loop without a seam.
Sound music();

} // namespace tessarim::composer
