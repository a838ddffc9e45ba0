/*
 * Turns a table of file names, sizes and painters into jobs that a studio can run later. Building
 * the table paints nothing: each entry only stores its painter and arguments. When a job runs, it
 * makes its own canvas, calls the painter and hands the result to the studio for saving. The jobs
 * share no state with each other, so their order affects timing and not the pictures.
 */
#include "painter/interface/interface_files.h"

#include <string>
#include <type_traits>

#include "painter/cards/badges.h"
#include "painter/cards/mosaic_card.h"
#include "painter/interface/backgrounds.h"
#include "painter/interface/controls.h"
#include "painter/interface/emblems.h"
#include "painter/interface/plates.h"
#include "painter/interface/table.h"
#include "painter/palette.h"
#include "painter/portraits/portrait.h"

namespace tessarim::painter {
namespace {

constexpr Size screen_size{1280, 720};
// Shared by button.png, button_primary.png and level_challenge.png.
constexpr Size button_size{206, 76};
constexpr Size element_size{72, 72};

/// The job that calls `paint` with a fresh canvas, the fonts if it takes them, and `details`.
template <class Paint, class... Details>
Job piece(const std::string& file, Size size, Paint paint, Details... details) {
    // Everything is captured by copy, because the job runs after piece has returned. A literal
    // such as "PLUS" is kept as a pointer, which stays valid since literals live as long as the
    // program.
    return [=](const Studio& studio) {
        // The canvas is made inside the job, so its memory is needed only while the job runs and
        // no two jobs draw on the same one.
        Canvas canvas(size, interface_set.density);
        // The choice is made at compile time from the painter's signature. paint_named_banner
        // accepts fonts before its details and takes the first branch; paint_banner does not and
        // takes the second. The branch not taken is discarded, which matters because its call
        // would not compile. Painters arrive as function pointers, so default arguments don't
        // apply and each detail must be given in the table.
        if constexpr (std::is_invocable_v<Paint, Canvas&, const Fonts&, Details...>) {
            paint(canvas, studio.fonts(), details...);
        } else {
            paint(canvas, details...);
        }
        // The file name is the picture's identity: two entries with the same name would save to
        // the same place.
        studio.save(canvas, interface_set, file);
    };
}

// Details such as guide() and lit(gold, 0.85) are evaluated here, while the list is built, and not
// when the job runs. Only the three backgrounds are named .jpg, a format without transparency; the
// other pictures are .png. The braces copy the jobs into the vector, so a Job must be copyable.
std::vector<Job> pieces() {
    return {
        piece("background_menu.jpg", screen_size, paint_menu_background),
        piece("background_match.jpg", screen_size, paint_match_background),
        piece("background_hall.jpg", screen_size, paint_hall_background),

        piece("logo.png", {720, 170}, paint_logo),
        piece("logo_emblem.png", {520, 230}, paint_logo_emblem),
        piece("icon.png", {128, 128}, paint_icon),
        piece("coin.png", {40, 40}, paint_coin),
        piece("coins.png", {268, 213}, paint_coin_heap),

        piece("board.png", {524, 671}, paint_board),
        piece("card_place.png", card_size, paint_card_place),
        piece("card_back.png", card_size, paint_card_back),
        piece("field_glow.png", card_size, paint_field_glow),
        piece("mark_plus.png", {48, 36}, paint_mark_plus),
        piece("mark_minus.png", {48, 36}, paint_mark_minus),
        piece("turn_arrow.png", {148, 44}, paint_turn_arrow),
        piece("portrait_player.png", small_portrait.size, paint_mosaic_likeness, guide(),
              small_portrait),
        piece("portrait_rival.png", small_portrait.size, paint_mosaic_likeness, stranger(),
              small_portrait),

        piece("score_blue.png", {164, 45}, paint_score_plate, rgb(0x2460cc)),
        piece("score_red.png", {164, 45}, paint_score_plate, crimson),
        piece("banner_plus.png", {680, 150}, paint_named_banner, "PLUS", rgb(0x11706c)),
        piece("banner_same.png", {680, 150}, paint_named_banner, "SAME", rgb(0x5a2898)),
        piece("banner_win.png", {680, 130}, paint_banner, lapis, gold),
        piece("banner_loss.png", {680, 130}, paint_banner, crimson, bronze),
        piece("banner_draw.png", {680, 130}, paint_banner, slate, silver),
        piece("title.png", {206, 76}, paint_title),
        piece("title_shop.png", {206, 96}, paint_title),
        piece("notice.png", {720, 76}, paint_notice),
        piece("menu_lines.png", {1280, 220}, paint_menu_lines),
        piece("strip.png", {1090, 290}, paint_strip),
        piece("panel.png", {96, 96}, paint_panel),

        piece("button.png", button_size, paint_button, lapis, lit(gold, 0.85)),
        piece("button_primary.png", button_size, paint_jewelled_button, crimson, gold, turquoise),
        piece("level_challenge.png", button_size, paint_jewelled_button, lit(plum, 1.3), silver,
              amethyst),
        piece("button_small.png", {180, 56}, paint_button, lapis, lit(gold, 0.85)),
        piece("button_ok.png", {164, 60}, paint_button, lit(emerald, 0.65), gold),
        piece("exit.png", {64, 64}, paint_exit),
        piece("page_left.png", {72, 96}, paint_page_arrow, Direction::left),
        piece("page_right.png", {72, 96}, paint_page_arrow, Direction::right),
        piece("page_tile.png", {67, 20}, paint_page_cell, slate),
        piece("page_marker.png", {67, 20}, paint_page_cell, gold),
        piece("page_tile_narrow.png", {28, 20}, paint_page_cell, slate),
        piece("page_marker_narrow.png", {28, 20}, paint_page_cell, gold),
        piece("switch_on.png", {112, 56}, paint_switch, true),
        piece("switch_off.png", {112, 56}, paint_switch, false),
        piece("hd.png", {112, 56}, paint_hd),
        piece("level_open.png", {128, 168}, paint_level_tile, LevelState::open),
        piece("level_cleared.png", {128, 168}, paint_level_tile, LevelState::cleared),
        piece("level_locked.png", {128, 168}, paint_level_tile, LevelState::locked),
    };
}

} // namespace

// Appends to the list and leaves the jobs already in it alone.
void add_interface_jobs(std::vector<Job>& jobs) {
    // The temporary vector lives until the loop ends, so its jobs can be moved out.
    for (Job& job : pieces()) jobs.push_back(std::move(job));
    // Elements count from 1, and the cast relies on the values of Element running without a gap up
    // to element_count. Value 0 gets no picture. The first file is element_1.png.
    for (int element = 1; element <= element_count; ++element) {
        // The badge is centred at 36 36 and given the full width of 72, so it fills its square
        // canvas.
        jobs.push_back(piece("element_" + std::to_string(element) + ".png", element_size,
                             paint_badge, static_cast<Element>(element),
                             Point{element_size.w / 2, element_size.h / 2}, element_size.w));
    }
}

} // namespace tessarim::painter
