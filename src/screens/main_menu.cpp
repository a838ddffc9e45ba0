/*
 * Builds the main menu and decides what the player may start from it. The controller loads the
 * deck and counts the missing cards first, since the notice, the dimmed buttons and the rescue all
 * depend on these. Once the menu stands, an owed reward draw may replace it by the reward screen;
 * only if none is made does the menu check whether the player needs help to complete a deck.
 */
#include "cards/members/prices.h"
#include "lang/strings.h"
#include "match/deals.h"
#include "save/grants.h"
#include "save/save_store.h"
#include "screens/balance.h"
#include "screens/reward_screen.h"
#include "screens/screens.h"

namespace tessarim {
namespace {

constexpr Point emblem_place{380, 20};
constexpr Point logo_place{280, 215};
constexpr Point notice_place{280, 378};
constexpr LabelLayout notice_label{{60, 15}, 600, Align::left};
constexpr Point lines_place{0, 448};
constexpr Point balance_place{20, 56};
constexpr Point exit_place{1156, 526};

/// The lower row lies below the shop's cards, so that a double click on SHOP buys nothing.
constexpr Point button_place(int column, int row) {
    // Column 3 in row 1, the options button, comes to x 183 + 708 = 891 and y 474 + 92 = 566.
    return {183.0 + 236 * column, 474.0 + 92 * row};
}

/// obj_menu_lines: the band behind the buttons.
class MenuLines : public Ornament {
public:
    explicit MenuLines(Context& game) : Ornament(game, game.sprites.menu_lines) {}

    void on_step() override {
        // The reward screen destroys the menu's buttons but does not list this band, so the band
        // watches for obj_online and removes itself. The button is created in the same on_create
        // as the band, so it is there before the first step.
        if (!world().exists(obj_online)) destroy();
        fade_in(0.5);
    }
    void on_draw(Canvas& canvas) const override { canvas.across(sprite, position.y, alpha); }
};

/// menu_controller: while it exists the main menu is up, and no card outlives its next step.
class MenuController : public GameObject {
public:
    using GameObject::GameObject;

    void on_create() override {
        const SaveFile file = game().save.open();
        // Loaded before anything is spawned, because the notice and the link buttons test this
        // deck.
        match().set = load_deck(file);
        missing_cards_ = cards_missing(file);

        game().spawn<MenuLines>(obj_menu_lines, lines_place);
        game().spawn<Ornament>(obj_logo_2, emblem_place, sprites().logo_emblem);
        game().spawn<Ornament>(obj_logo, logo_place, sprites().logo);
        game().spawn<BalanceController>(balance_controller, balance_place);
        if (!is_complete(match().set))
            game().spawn<Ornament>(obj_must_choose, notice_place, sprites().notice).label =
                notice_label;
        add_buttons();
    }

    /// Nobody is left without a way to get a deck together.
    void help_if_stuck() {
        // The player counts as stuck when the money falls short of buying every missing card at
        // the price of card number 1. With nothing missing the bound is 0, so no money is needed
        // to pass.
        if (game().wallet.money >= missing_cards_ * price_of(CardNumber(1))) return;
        // The help is given inside the save edit, and the message follows only if that edit was
        // stored.
        if (edit_save(game(), [this](SaveFile& file) { buy_1(game(), file); }))
            game().tell(words().rescue);
    }

private:
    void add_buttons() {
        const Sprite mode = sprites().button_primary;
        add_link_that_needs_deck(obj_play, button_place(0, 0), room::levels);
        // Dimmed by missing cards and not by an incomplete deck, because the random battle deals
        // from the owned copies. The button keeps its action, which then explains what is lacking.
        game()
            .spawn<Button>(obj_random_play, button_place(1, 0), mode,
                           [this] { offer_random_battle(); })
            .set_dimmed(missing_cards_ > 0);
        add_link(obj_challenge, button_place(2, 0), mode, room::challenge);
        add_link_that_needs_deck(obj_online, button_place(3, 0), room::lobby);

        add_link(obj_cards, button_place(0, 1), sprites().button, room::deck);
        add_link(obj_shop, button_place(1, 1), sprites().button, room::shop);
        add_link(obj_tutorial, button_place(2, 1), sprites().button, room::tutorial);
        add_link(obj_options, button_place(3, 1), sprites().button, room::options);
        game().spawn<Button>(obj_exit, exit_place, sprites().exit,
                             [this] { game().exit_requested = true; });
    }

    void add_link(ObjectId object, Point place, Sprite picture, RoomId room) {
        game().spawn<Button>(object, place, picture, [this, room] { game().go_to(room); });
    }

    void add_link_that_needs_deck(ObjectId object, Point place, RoomId room) {
        if (is_complete(match().set))
            return add_link(object, place, sprites().button_primary, room);
        // The notice exists whenever this runs: on_create spawns it under the same test of the
        // deck, before it adds the buttons.
        const auto flash_notice = [this] { world().first(obj_must_choose)->alpha = 0; };
        game()
            .spawn<Button>(object, place, sprites().button_primary, flash_notice)
            .set_dimmed(true);
    }

    void offer_random_battle() {
        if (missing_cards_ > 0) return game().tell(words().too_few_cards);
        ask(words().word_start_random, [this] {
            // The copies are read when the player agrees, not when the question is put. No match
            // starts if no deal comes back.
            if (const auto deal =
                    deal_random_battle(owned_copies(game().save.open()), runtime().random)) {
                start_match(game(), *deal);
            }
        });
    }

    int missing_cards_ = 0;
};

} // namespace

void furnish_main_menu(Context& game) {
    add_background(game, game.sprites.background_menu);
    auto& menu = game.spawn<MenuController>(menu_controller, {});
    // A successful draw destroys menu_controller, so the reference may be used only when
    // make_owed_draw returns false.
    if (!make_owed_draw(game)) menu.help_if_stuck();
}

} // namespace tessarim
