#pragma once

#include "game/progress.h"
#include "rules/board.h"
#include "runtime/sprite_bank.h"

namespace tessarim {

enum class ArtSet { hd, classic };

/// The handles of all pictures. They hold for the whole run.
struct Sprites {
    struct Faces {
        Sprite red;  ///< the opponent card, and a player card while it is held
        Sprite blue; ///< a player card at rest
    };
    struct Portraits {
        Sprite small;
        Sprite large; ///< its origin is its top-right corner
    };

    // These come in both art sets.
    Table<CardNumber, Faces> c;
    Table<Rival, Portraits> rivals;
    Sprite nocterra, g_nocterra, g_obrin;

    Sprite background_menu, background_match, background_hall;
    Sprite board, card_place, card_back, field_glow, mark_plus, mark_minus, turn_arrow;
    Sprite score_blue, score_red, portrait_player, portrait_rival;
    Sprite banner_plus, banner_same, banner_win, banner_loss, banner_draw;
    Sprite button, button_primary, button_small, button_ok, level_challenge, exit;
    Sprite switch_on, switch_off, hd, title, title_shop, notice, panel;
    Sprite logo, logo_emblem, menu_lines, coin, coins, strip;
    Sprite page_left, page_right, page_tile, page_marker, page_tile_narrow, page_marker_narrow;
    Sprite level_open, level_cleared, level_locked;
    std::array<Sprite, element_count> elements;

    Sprite face(CardNumber card, Owner owner) const {
        return owner == Owner::player ? c[card].blue : c[card].red;
    }
    Sprite badge(Element element) const {
        return elements.at(static_cast<std::size_t>(element) - 1);
    }
};

/// Throws if a picture can be read from neither art set.
Sprites load_sprites(SpriteBank& bank, ArtSet art);
/// Puts the other set's pictures behind the handles of the card faces and portraits.
void switch_art(SpriteBank& bank, Sprites& sprites, ArtSet art);

} // namespace tessarim
