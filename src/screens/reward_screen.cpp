/*
 * Pays out one owed reward draw and shows the result in place of the main menu. make_owed_draw
 * takes the draw off the count and adds its cards in a single edit of the save, and only a stored
 * edit leads on to show_rewards. That clears the menu's objects away before it creates the cards,
 * the banner and the button to confirm.
 */
#include "screens/reward_screen.h"

#include <span>

#include "game/widgets.h"
#include "lang/strings.h"
#include "save/grants.h"
#include "save/save_store.h"

namespace tessarim {
namespace {

// obj_menu_lines is not listed: it destroys itself once obj_online is gone.
constexpr ObjectId main_menu_objects[] = {
    obj_play,        obj_cards,       obj_options,        obj_shop,     obj_exit,
    obj_logo,        obj_logo_2,      balance_controller, obj_tutorial, menu_controller,
    obj_must_choose, obj_random_play, obj_challenge,      obj_online,
};

constexpr Point card_beside_coins{306, 269};
constexpr Point coins_place{706, 269};
constexpr Point banner_place{300, 70};
constexpr Point caption_place{screen_middle, 560};

/// obj_coins: the bonus of the last draw.
class Coins : public Ornament {
public:
    explicit Coins(Context& game) : Ornament(game, game.sprites.coins) {}

    void on_draw(Canvas& canvas) const override {
        Ornament::on_draw(canvas);
        draw_marl(canvas, game(), '+' + std::to_string(game().wallet.up_money),
                  {bounds().centre().x, bounds().bottom() + 30}, font_online_40);
    }
};

class RewardController : public Banner {
public:
    explicit RewardController(Context& game)
        : Banner(game, game.sprites.banner_win, game.words.reward) {}

    void on_draw(Canvas& canvas) const override {
        Banner::on_draw(canvas);
        canvas.text(words().added_to_collection, caption_place, {fonts().medium, Align::centre});
    }
};

void show_rewards(Context& game, Draw draw, std::span<const CardNumber> cards) {
    // menu_controller must be gone before the cards come, or they would remove themselves.
    for (const ObjectId object : main_menu_objects) game.world().destroy(object);
    add_background(game, game.sprites.background_hall);
    game.spawn<RewardController>(reward_controller, banner_place);

    // buy_2 yields a single card, which stands beside the coins. The cards of the other draw fill
    // a row instead.
    const bool with_coins = draw == Draw::buy_2;
    for (int place = 0; const CardNumber card : cards) {
        // place rises only for cards in the row, so these take places 0, 1, 2 and so on.
        game.world().create(mass_p(index_of(card)),
                            with_coins ? card_beside_coins : row_place(place++));
    }
    if (with_coins) game.spawn<Coins>(obj_coins, coins_place);
    game.world().create(obj_ok, ok_place);
    game.wallet.draw_coins = with_coins ? 1 : 2;
}

} // namespace

bool make_owed_draw(Context& game) {
    std::optional<Draw> made;
    std::vector<CardNumber> cards;
    // Count and cards change in the same edit, so a failed save leaves the draw owed and hands out
    // nothing.
    const bool stored = edit_save(game, [&](SaveFile& file) {
        // The update reports whether it was written; if not, the next kind of draw is tried. With
        // both kinds owed, buy_2 goes first and the other waits for a later call.
        if (file.guarded_update(entry::owed(Draw::buy_2), -1).written) {
            made = Draw::buy_2;
            cards = {buy_2(game, file)};
        } else if (file.guarded_update(entry::owed(Draw::buy_4), -1).written) {
            made = Draw::buy_4;
            cards = buy_4(game, file);
        }
    });
    // Both tests are needed: a draw may have been made in an edit that was not stored, and an edit
    // may be stored with no draw owed.
    if (!stored || !made) return false;
    show_rewards(game, *made, cards);
    return true;
}

} // namespace tessarim
