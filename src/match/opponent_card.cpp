/*
 * Fades a red card in, or while cards are being selected keeps it on its strip place, and destroys
 * it beyond the screen's sides.
 */
#include "match/opponent_card.h"

namespace tessarim {

void OpponentCard::on_create() {
    alpha = 0;
    sprite = sprites().c[number()].red;
}

void OpponentCard::on_step() {
    if (world().exists(menu_controller)) return destroy();
    if (screen().select_cards) return follow_strip();
    fade_in();
}

void OpponentCard::follow_strip() {
    position.x = game().cards.x[number()];
    if (position.x < 0 || position.x > logical_screen.w) destroy();
}

} // namespace tessarim
