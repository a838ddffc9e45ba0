#pragma once

#include "sound.h"

namespace tessarim::composer {

/// A tile is set down.
Sound placement();

/// A tile is set down and another turns over.
Sound capture();

/// A capture by Same or Plus. It has no click of its own, as it may be heard with `capture`.
Sound bonus();

/// Coins are gained.
Sound coins();

} // namespace tessarim::composer
