/*
 * Finds the emoji of a card in a table by level and place, and renders it flat or in tiles.
 * mosaic_subject starts from the flat picture, has it tessellated on a sketch canvas, and then
 * composes a second canvas from dark silhouettes with the tiles on top.
 */
#include "painter/cards/subjects.h"

#include "painter/mosaic/tessellate.h"
#include "painter/palette.h"

namespace tessarim::painter {
namespace {

// clang-format off
constexpr const char* subjects[CardLevel::count][cards_per_level] = {
    // Small life of the hedge and the yard.
    {"🐌", "🐛", "🐞", "🐁", "🍀", "🐝", "🐣", "🦋", "🦗", "🍄"},
    {"🪁", "🐇", "🐿", "🐓", "🐸", "🦆", "🐟", "🦔", "🪼", "🪘"},
    {"🐈", "🐖", "🐕", "🕊", "🐢", "🦜", "🐡", "🐑", "🪔", "🦊"},
    // The wilds.
    {"🐐", "🦝", "🦇", "🦫", "🦀", "🦦", "🦎", "🌩", "🦨", "🐧"},
    {"🦩", "🦡", "🦉", "🎃", "🐒", "🦭", "🕷", "🌵", "🦃", "🦙"},
    {"🐗", "🦂", "🦌", "🐏", "🦥", "🐫", "🐬", "🦓", "🦢", "🦬"},
    // Great beasts.
    {"🐎", "🦒", "🫎", "🦞", "🦘", "🐃", "🐺", "🐆", "⚒", "🐂"},
    {"🦚", "🐊", "🦛", "🦍", "🦏", "🦈", "🦧", "🐙", "🐘", "🦁"},
    // Monsters and legends.
    {"🧟", "🦣", "⛈", "🐍", "👺", "🦑", "🦅", "🌬", "🦕", "🧌"},
    {"💀", "🏰", "🌊", "🐋", "🦄", "🔥", "🐅", "🗿", "🦖", "👹"},
    // Wonders, and the powers of the sky.
    {"🏯", "❄", "🌪", "🏔", "🌳", "⚡", "🪽", "🏛", "⛩", "⚓"},
    {"🌛", "🌟", "🪐", "🌍", "👁", "🧞", "🌋", "🌈", "🌞", "🐲"},
    // The relics that the ladder awards.
    {"🗝", "🏺", "📯", "📜", "🧭", "🏹", "⚗", "⏳", "🛡", "🗡"},
    {"🪬", "🪷", "💍", "🔮", "⚔", "🏆", "💎", "🔱", "👑", "🐉"},
};
// clang-format on

constexpr Size sketch_size{120, 120};
constexpr double tile = 4.8;
constexpr double rim = 1.9;
constexpr int rim_stamps = 12;

} // namespace

Canvas flat_subject(const Fonts& fonts, CardNumber card) {
    // The remainder is the place within the level: with ten cards a level, offset 23 takes column
    // 3.
    return fonts.emoji(subjects[level_of(card).offset()][card.offset() % cards_per_level]);
}

Canvas mosaic_subject(const Fonts& fonts, CardNumber card) {
    Canvas tiles(sketch_size, sketch_density);
    // The inset keeps 1.9 units free on each side, which is the room the rim needs.
    tiles.draw(flat_subject(fonts, card), tiles.box().inset(rim));
    tessellate(tiles, tile);

    Canvas subject(sketch_size, sketch_density);
    // Twelve silhouettes, each shifted by 1.9 units in another direction, merge into an outline
    // around the tiles.
    for (const Point centre : polygon(subject.box().centre(), rim, rim_stamps)) {
        subject.draw_silhouette(tiles, box_around(centre, sketch_size), ink);
    }
    subject.draw(tiles, subject.box());
    return subject;
}

} // namespace tessarim::painter
