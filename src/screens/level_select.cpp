/*
 * Lets the player page through the rivals' levels and start a match at one of them. The controller
 * reads from the save how far the player has come, creates the buttons and portraits of all pages
 * without places, and then creates the pager. The pager calls show_page for its first page and at
 * each turn, and that is what puts the objects in place. Pressing a level leads to play, which
 * checks the level and the deck before dealing.
 */
#include <algorithm>

#include "lang/strings.h"
#include "match/deals.h"
#include "save/levels.h"
#include "save/save_store.h"
#include "screens/level_paging.h"
#include "screens/pager.h"
#include "screens/screens.h"

namespace tessarim {
namespace {

// Naming the indicator here makes the pager create it and put it back before each turn;
// move_screen_to_level then moves it to the right page.
constexpr Pager::Layout pager_layout{
    Rival::last, level_indicator_pitch, 660, {16, 290}, obj_progress_line_2};
constexpr Point portrait_place{404, 128};
constexpr Rect panel{420, 128, 756, 420};
constexpr double number_y_in_tile = 29;
constexpr Point card_level_place{panel.centre().x, 356};
constexpr Point hint_place{screen_middle, 572};

/// The ten cards that the rival draws from, in small.
constexpr Size sample_size = card_size * 0.42;
constexpr Point first_sample_place{442, 412};
constexpr double sample_pitch = 71.5;

/// Where the objects of a page stand while it is shown, in the order of objects_of_page.
constexpr Point place_on_page(std::size_t object) {
    // The five level tiles stand at x 450, 592, 734, 876 and 1018; the sixth object is the
    // portrait.
    return object < levels_per_rival ? Point{450.0 + 142.0 * static_cast<double>(object), 162}
                                     : portrait_place;
}

class LevelButton : public Button {
public:
    LevelButton(Context& game, Level level, Sprite tile, std::function<void()> action)
        : Button(game, tile, std::move(action)), level_(level) {}

    void on_draw(Canvas& canvas) const override {
        Button::on_draw(canvas);
        // Judged by the tile's picture, so the number is muted exactly when tile_of chose the
        // locked tile.
        const Color color = sprite == sprites().level_locked ? color::muted : color::white;
        canvas.text(std::to_string(level_.value()),
                    {bounds().centre().x, position.y + number_y_in_tile},
                    {font_figures_large, Align::centre, bounds().w, color, alpha});
    }

private:
    Level level_;
};

class LevelsController : public GameObject {
public:
    using GameObject::GameObject;

    void on_create() override {
        depth = depth_of::panels;
        const SaveFile file = game().save.open();
        // One level beyond the cleared ones is open. The cap keeps the number in range once the
        // last level is cleared.
        last_open_ = Level(std::min(check_clear_levels(file) + 1, Level::last));

        for (const Rival rival : Rival::all()) {
            const auto objects = objects_of_page(rival);
            // k counts from 1 for level_against, while the array of objects counts from 0.
            for (int k = 1; k <= levels_per_rival; ++k) {
                const Level level = level_against(rival, k);
                game().spawn<LevelButton>(objects[k - 1], {}, level, tile_of(file, level),
                                          [this, level] { play(level); });
            }
            game().spawn<Ornament>(objects.back(), {}, sprites().rivals[rival].large);
        }
        // Must come after the buttons and portraits, because creating the pager runs show_page at
        // once, and that looks up the objects of every page. It opens on the page of the furthest
        // open level.
        game().spawn<Pager>(obj_page_bar, {}, pager_layout, rival_of(last_open_).offset(),
                            [this](int page) { show_page(page); });
    }

    void on_draw(Canvas& canvas) const override {
        draw_title(canvas, game(), words().word_battle);
        draw_panel(canvas, sprites(), panel);
        canvas.text(words().levels_hint, hint_place, {fonts().body, Align::centre, 1100});

        // Pages count from 0 and card levels from 1, so page 3 shows the sample cards of card
        // level 4.
        const CardLevel level(game().pages.xcount + 1);
        canvas.text(numbered(words().card_level, level.value()), card_level_place,
                    {fonts().medium, Align::centre});
        for (int k = 1; k <= cards_per_level; ++k) {
            canvas.stretched(
                sprites().c[card_of_level(level, k)].red,
                Rect::at(first_sample_place + Point{sample_pitch * (k - 1), 0}, sample_size));
        }
    }

private:
    Sprite tile_of(const SaveFile& file, Level level) const {
        // The lock is tested first, so a level beyond last_open_ looks locked whatever the save
        // says about it.
        if (level > last_open_) return sprites().level_locked;
        return is_cleared(file, level) ? sprites().level_cleared : sprites().level_open;
    }

    void show_page(int page) {
        // The order matters. Hidden pages are activated before they are moved, and their places
        // are reset because move_screen_to_level adds to the present ones; without the reset, each
        // turn would pile up on the last. The new xcount must be stored before the two calls that
        // read it.
        show_levels(game());
        lay_out_for_first_page();
        game().pages.xcount = page;
        move_screen_to_level(game());
        hide_levels(game());
    }

    void lay_out_for_first_page() {
        for (const Rival rival : Rival::all()) {
            for (std::size_t n = 0; const ObjectId object : objects_of_page(rival)) {
                // Page n starts n page widths to the right. After the slide by xcount widths, page
                // xcount therefore stands exactly at its place_on_page positions.
                world().first(object)->position =
                    place_on_page(n++) + Point{level_page_width * rival.offset(), 0};
            }
        }
    }

    void play(Level level) {
        if (level > last_open_) return game().tell(words().level_locked);
        // Read from the save at the moment of the press; an incomplete deck ends in a message and
        // no match.
        const Deck deck = load_deck(game().save.open());
        if (!is_complete(deck)) return game().tell(words().word_choose_cards);
        start_match(game(), deal_level(level, deck, runtime().random));
    }

    // Set before the tiles are chosen. tile_of and play both compare with it, so a tile's look
    // agrees with what a press does.
    Level last_open_;
};

} // namespace

void furnish_level_select(Context& game) {
    add_background(game, game.sprites.background_hall);
    game.spawn<LevelsController>(levels_controller, {});
    add_back_button(game);
}

} // namespace tessarim
