#pragma once

#include "pitch.h"
#include "wave.h"

// Each instrument plays one note, which begins and ends in silence.
namespace tessarim::composer {

/// A plucked string that is gently stopped after `seconds`.
Wave lyre(Pitch pitch, double seconds);

/// A soft held tone that swells in and, after `seconds`, ebbs under the next.
Wave pad(Pitch pitch, double seconds);

/// A small glass bell.
Wave chime(Pitch pitch);

/// A coin that lands on others.
Wave coin(Pitch pitch);

/// A stone tile that meets a wooden board.
Wave knock(Pitch pitch);

/// The air round a card that turns over.
Wave swish();

} // namespace tessarim::composer
