/*
 * Fills a Sprites struct with handles from a SpriteBank and later swaps the pictures behind some
 * of them. Interface pictures come from a table of member pointers and are loaded from one file
 * each. Card faces and portraits exist in two art sets, so they go through a list of Artwork
 * entries, which pair the address of a handle with its two files. load_sprites has to run first,
 * because switch_art passes the handles that it stored back to the bank.
 */
#include "game/sprites.h"

#include "game/member.h"

namespace tessarim {
namespace {

// Goes with the interface pictures and the HD files; Artwork::files gives the classic files 1
// instead.
constexpr int hd_density = 2;
constexpr Point large_portrait_origin{300, 0};

struct InterfacePicture {
    Member<Sprites, Sprite> handle;
    const char* file;
    // Rows that leave this out get a value-initialised origin; turn_arrow is the one row that sets
    // it.
    Point origin{};
};

constexpr InterfacePicture interface_pictures[] = {
    {&Sprites::background_menu, "background_menu.jpg"},
    {&Sprites::background_match, "background_match.jpg"},
    {&Sprites::background_hall, "background_hall.jpg"},
    {&Sprites::board, "board.png"},
    {&Sprites::card_place, "card_place.png"},
    {&Sprites::card_back, "card_back.png"},
    {&Sprites::field_glow, "field_glow.png"},
    {&Sprites::mark_plus, "mark_plus.png"},
    {&Sprites::mark_minus, "mark_minus.png"},
    {&Sprites::turn_arrow, "turn_arrow.png", {0, 22}},
    {&Sprites::score_blue, "score_blue.png"},
    {&Sprites::score_red, "score_red.png"},
    {&Sprites::portrait_player, "portrait_player.png"},
    {&Sprites::portrait_rival, "portrait_rival.png"},
    {&Sprites::banner_plus, "banner_plus.png"},
    {&Sprites::banner_same, "banner_same.png"},
    {&Sprites::banner_win, "banner_win.png"},
    {&Sprites::banner_loss, "banner_loss.png"},
    {&Sprites::banner_draw, "banner_draw.png"},
    {&Sprites::button, "button.png"},
    {&Sprites::button_primary, "button_primary.png"},
    {&Sprites::button_small, "button_small.png"},
    {&Sprites::button_ok, "button_ok.png"},
    {&Sprites::level_challenge, "level_challenge.png"},
    {&Sprites::exit, "exit.png"},
    {&Sprites::switch_on, "switch_on.png"},
    {&Sprites::switch_off, "switch_off.png"},
    {&Sprites::hd, "hd.png"},
    {&Sprites::title, "title.png"},
    {&Sprites::title_shop, "title_shop.png"},
    {&Sprites::notice, "notice.png"},
    {&Sprites::panel, "panel.png"},
    {&Sprites::logo, "logo.png"},
    {&Sprites::logo_emblem, "logo_emblem.png"},
    {&Sprites::menu_lines, "menu_lines.png"},
    {&Sprites::coin, "coin.png"},
    {&Sprites::coins, "coins.png"},
    {&Sprites::strip, "strip.png"},
    {&Sprites::page_left, "page_left.png"},
    {&Sprites::page_right, "page_right.png"},
    {&Sprites::page_tile, "page_tile.png"},
    {&Sprites::page_marker, "page_marker.png"},
    {&Sprites::page_tile_narrow, "page_tile_narrow.png"},
    {&Sprites::page_marker_narrow, "page_marker_narrow.png"},
    {&Sprites::level_open, "level_open.png"},
    {&Sprites::level_cleared, "level_cleared.png"},
    {&Sprites::level_locked, "level_locked.png"},
};

/// A picture that comes in both art sets.
struct Artwork {
    // Points into the Sprites object given to artworks_of, so an entry is usable only while that
    // object lives and stays in place.
    Sprite* handle;
    std::string name;
    // Goes into the HD name only: g_nocterra with the suffix _2 gives 2023/g_nocterra_2.png but
    // 2018/g_nocterra.png.
    std::string hd_suffix;
    Point origin{};

    /// The file of one set, then that of the other as its stand-in.
    std::vector<ImageFile> files(ArtSet art) const {
        const ImageFile hd{"2023/" + name + hd_suffix + ".png", hd_density};
        const ImageFile classic{"2018/" + name + ".png", 1};
        if (art == ArtSet::hd) return {hd, classic};
        return {classic, hd};
    }
};

// Loading and switching both work from this list, so a picture added here takes part in both.
std::vector<Artwork> artworks_of(Sprites& sprites) {
    std::vector<Artwork> artworks;
    const auto add_portrait = [&](Sprite& handle, std::string_view name) {
        artworks.push_back({&handle, std::string(name), "_2"});
    };
    const auto add_large_portrait = [&](Sprite& handle, std::string_view name) {
        artworks.push_back({&handle, std::string("g_").append(name), "_2", large_portrait_origin});
    };

    for (const Rival rival : Rival::all())
        add_portrait(sprites.rivals[rival].small, rival_names[rival]);
    add_portrait(sprites.nocterra, "nocterra");
    for (const Rival rival : Rival::all())
        add_large_portrait(sprites.rivals[rival].large, rival_names[rival]);
    add_large_portrait(sprites.g_nocterra, "nocterra");
    add_large_portrait(sprites.g_obrin, "obrin");
    // Card 1 gives the names 1_0 for the opponent's face and 1_1 for the player's.
    for (const CardNumber card : CardNumber::all()) {
        artworks.push_back({&sprites.c[card].red, std::to_string(card.value()) + "_0", ""});
        artworks.push_back({&sprites.c[card].blue, std::to_string(card.value()) + "_1", ""});
    }
    return artworks;
}

} // namespace

Sprites load_sprites(SpriteBank& bank, ArtSet art) {
    const auto load_interface = [&](const std::string& file, Point origin) {
        return bank.load({{"ui/" + file, hd_density}}, origin);
    };

    Sprites sprites{};
    for (const auto& [handle, file, origin] : interface_pictures) {
        sprites.*handle = load_interface(file, origin);
    }
    // The files count from 1 and the array from 0, so elements[0] holds element_1.png;
    // Sprites::badge subtracts 1 to match.
    for (std::size_t n = 0; n < sprites.elements.size(); ++n) {
        sprites.elements[n] = load_interface("element_" + std::to_string(n + 1) + ".png", {});
    }
    // The entries write into the local struct, so the list must not outlive this function.
    for (const Artwork& artwork : artworks_of(sprites)) {
        *artwork.handle = bank.load(artwork.files(art), artwork.origin);
    }
    return sprites;
}

void switch_art(SpriteBank& bank, Sprites& sprites, ArtSet art) {
    const std::vector<Artwork> artworks = artworks_of(sprites);
    // Every old texture is released before the first replacement is loaded. With a single loop,
    // new pictures would load while old ones still wait for their release.
    for (const Artwork& artwork : artworks) bank.release_texture(*artwork.handle);
    for (const Artwork& artwork : artworks)
        bank.replace(*artwork.handle, artwork.files(art), artwork.origin);
}

} // namespace tessarim
