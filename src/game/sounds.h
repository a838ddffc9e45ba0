#pragma once

#include "game/context.h"

namespace tessarim {

namespace sound {
constexpr Sound set_card = "set_card";             ///< a drop on the board that captures nothing
constexpr Sound set_card_beet = "set_card_beet";   ///< a move with a basic capture
constexpr Sound set_card_bonus = "set_card_bonus"; ///< a Same or Plus capture
constexpr Sound earn = "earn";                     ///< Marl or cards gained
constexpr Sound music = "music";

inline constexpr std::array all{set_card, set_card_beet, set_card_bonus, earn, music};
} // namespace sound

inline void play_sound(const Context& game, Sound sound) {
    constexpr int priority = 10;
    if (game.settings.sounds_on) game.runtime.audio.play(sound, priority);
}

inline void apply_music_setting(const Context& game) {
    game.runtime.audio.set_music(game.settings.music_on ? std::optional(sound::music)
                                                        : std::nullopt);
}

} // namespace tessarim
