/*
 * Describes the characters purely as data: a setting, a face and three lists of coloured wardrobe
 * parts. The lists are painted in the order behind, clothes, front, and within a list a later part
 * covers an earlier one, so the order of entries matters as much as the choice. The entries are
 * filled by position, so a change to the order of fields in the structs must be repeated here.
 */
#include "painter/portraits/characters.h"

#include "painter/palette.h"

namespace tessarim::painter {
namespace {

using namespace wardrobe;

// The wardrobe's names are visible here without a prefix, so a colour that shared its name with a
// part would make that name ambiguous.
constexpr Colour pale = rgb(0xf1dcd4);
constexpr Colour fair = rgb(0xf5c9a4);
constexpr Colour ruddy = rgb(0xe8a880);
constexpr Colour olive = rgb(0xd29c6a);
constexpr Colour brown = rgb(0xb07648);
constexpr Colour deep_brown = rgb(0x8a5636);

// These are not kept for hair alone: chestnut also colours eyes, brows and a strap, and raven a
// robe.
constexpr Colour raven = rgb(0x2c2638);
constexpr Colour chestnut = rgb(0x5e3820);
constexpr Colour ginger = rgb(0xc8541e);
constexpr Colour flaxen = rgb(0xe2b458);
constexpr Colour grey = rgb(0xa9a9b0);
constexpr Colour snow = rgb(0xf0f0f4);

constexpr Colour leather = rgb(0x86562e);
constexpr Colour moss = rgb(0x4c8a38);
constexpr Colour teal = rgb(0x16868c);
constexpr Colour steel = rgb(0xa4b2c4);
constexpr Colour scarlet = rgb(0xc42432);
constexpr Colour saffron = rgb(0xe8842a);
constexpr Colour azure = rgb(0x2f6cd8);
constexpr Colour violet = rgb(0x6630a8);

} // namespace

// clang-format off
std::vector<Character> opponents() {
    // The face's numbers are girth, frown, smile and rouge, in that order; rouge may be left out
    // and is then 0, which also means heavier brows and no lashes. A setting without a third
    // number has no rays, as with the first six entries. Parts filled as far as the centre line at
    // face height, such as long_hair and hood, must stay in the first list or they would cover the
    // face. Bands, jewels and braid follow the headgear they sit on. The name also becomes part of
    // the file names, so it must be unique.
    return {
        {"grunn", {rgb(0x5c7040), clay}, {ruddy, chestnut, chestnut, 1.16, 3, -2},
         {},
         {{robe, clay}, {strap, leather}},
         {{short_beard, chestnut}, {flap_cap, leather}, {cap_band, clay}}},
        {"baldo", {rgb(0x9a5a2c), clay}, {fair, chestnut, chestnut, 1.14, -2, 4},
         {},
         {{robe, moss}, {apron, ivory}},
         {{side_tufts, chestnut}, {handlebar, chestnut}}},
        {"temric", {rgb(0x2e7088), clay}, {fair, moss, leather, 0.96, 0, 3},
         {},
         {{robe, leather}, {strap, chestnut}, {collar, moss}},
         {{mop, flaxen}, {hunting_cap, moss}, {feather, scarlet}}},
        {"mirelda", {rgb(0x2c7450), bronze}, {fair, emerald, ginger, 0.95, -1, 3, 0.6},
         {},
         {{robe, teal}, {collar, ivory}},
         {{braids, ginger}, {parting, ginger}, {leaves, moss}, {blossoms, ivory},
          {blossom_hearts, gold}}},
        {"tavira", {rgb(0x1c7884), bronze}, {brown, chestnut, raven, 0.95, 1, 2, 0.8},
         {{hood, saffron}},
         {{robe, crimson}, {cloak, saffron}, {beads, gold}},
         {{parting, raven}, {coin_fringe, gold}, {earrings, gold}}},
        {"tolmey", {rgb(0x3c4890), bronze}, {olive, chestnut, grey, 1, -2, 1},
         {},
         {{robe, teal}, {stole, flaxen}},
         {{goatee, snow}, {moustache, snow}, {spectacles, gold}, {turban, ivory},
          {turban_folds, clay}, {brow_jewel, turquoise}}},
        {"dornet", {rgb(0x38607c), silver, 8}, {deep_brown, chestnut, raven, 1.04, 2, 0},
         {{plume, scarlet}},
         {{robe, scarlet}, {collar, steel}, {pauldrons, steel}},
         {{helm, steel}, {cap_band, bronze}, {nose_guard, bronze}}},
        {"merrow", {rgb(0x148c9c), silver, 8}, {olive, azure, raven, 1.02, 2, 3},
         {{long_hair, chestnut}},
         {{robe, ivory}, {cloak, lapis}, {stole, scarlet}, {buttons, gold}},
         {{short_beard, chestnut}, {handlebar, chestnut}, {eye_patch, raven}, {earrings, gold},
          {tricorn, raven}, {tricorn_braid, gold}}},
        {"ismara", {rgb(0x4c48b0), silver, 12}, {deep_brown, turquoise, snow, 0.93, 0, 1, 0.7},
         {{long_hair, snow}},
         {{robe, teal}, {collar, gold}, {brooch, turquoise}},
         {{tresses, snow}, {parting, snow}, {pointed_ears, deep_brown}, {circlet, gold},
          {brow_jewel, turquoise}}},
        {"varrek", {rgb(0x34506c), gold, 12}, {ruddy, azure, ginger, 1.1, 5, -2},
         {{horns, ivory}},
         {{robe, slate}, {pauldrons, steel}, {fur, leather}},
         {{helm, slate}, {forked_beard, ginger}, {moustache, ginger}, {cap_band, gold}}},
        {"brannoc", {rgb(0x24489c), gold, 16}, {olive, chestnut, grey, 1.08, 2, 0},
         {{long_hair, grey}},
         {{robe, gold}, {cloak, scarlet}, {fur, snow}, {fur_spots, raven}, {brooch, ruby}},
         {{parting, grey}, {short_beard, grey}, {moustache, grey}, {crown, gold},
          {crown_jewels, ruby}}},
        {"azrakel", {rgb(0xb03818), gold, 20}, {brown, gold, raven, 0.98, 6, 2},
         {{high_collar, crimson}},
         {{robe, raven}, {stole, scarlet}, {spikes, ivory}, {pauldrons, gold}, {brooch, saffron}},
         {{widows_peak, raven}, {curved_horns, clay}, {goatee, raven}, {moustache, raven},
          {brow_jewel, ruby}}},
        {"nocterra", {rgb(0x4a1c80), silver, 28}, {pale, amethyst, raven, 0.94, 4, 0, 1},
         {{high_collar, violet}, {long_hair, raven}},
         {{robe, plum}, {spikes, silver}, {pauldrons, violet}, {collar, silver},
          {brooch, amethyst}},
         {{tresses, raven}, {widows_peak, raven}, {thorn_crown, silver}, {crescent, pale_gold},
          {brow_jewel, amethyst}}},
    };
}

// The negative frown lifts the inner ends of the brows: they start at -3 - 15 = -18 instead of
// -15. The brim follows the hat because it has to cover the hat's lower edge, and the moustache
// follows the beard so that it lies on top.
Character guide() {
    return {"obrin", {rgb(0x2478b8), gold, 12}, {fair, azure, snow, 1.02, -3, 4},
            {{long_hair, snow}},
            {{robe, lapis}, {stole, gold}},
            {{long_beard, snow}, {handlebar, snow}, {wizard_hat, lapis}, {hat_brim, azure},
             {hat_star, gold}}};
}

// The veil hides the mouth, so the smile of 0 never shows. The brooch stands in the last list, not
// among the clothes, because the hood's rim reaches down to 100 at the centre and would otherwise
// cover the brooch's upper tip at 94.
Character stranger() {
    return {"stranger", {rgb(0x8c2028), gold, 12}, {slate, gold, raven, 1, 4, 0},
            {{hood, raven}},
            {{robe, raven}, {cloak, crimson}},
            {{veil, raven}, {hood_rim, scarlet}, {brooch, gold}}};
}
// clang-format on

} // namespace tessarim::painter
