#pragma once

#include "sound.h"

namespace tessarim::composer {

struct Room {
    double ring; ///< Seconds in which its echoes fall by 60 dB.
    double wet;  ///< How loud the echoes are beside the sound itself.
};

/// Adds the room's echoes and lengthens the sound until they have died away.
void reverberate(Sound& sound, Room room);

} // namespace tessarim::composer
