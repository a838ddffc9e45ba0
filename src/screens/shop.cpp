/*
 * Lays out all cards of the game on pages of ten and writes price and number owned under those of
 * the current page. The cards are created once, at places that the pages share, and turning a page
 * only activates and deactivates them. The pager's callback does this and records the page, which
 * the drawing code then reads to choose the card level. Wallet and card counts are read at each
 * drawing, so the offers follow a purchase.
 */
#include "cards/members/prices.h"
#include "lang/strings.h"
#include "save/collection.h"
#include "save/save_store.h"
#include "screens/balance.h"
#include "screens/pager.h"
#include "screens/screens.h"

namespace tessarim {
namespace {

// No indicator is named, so the pager marks the page on the bar itself. The pitch is below its
// limit for wide tiles, which selects the narrow ones.
constexpr Pager::Layout pager_layout{CardLevel::last, 28.7, 686, {80, 300}};
constexpr Point shop_title_place{537, 0};
constexpr LabelLayout shop_title_label{{103, 25}, button_label.max_width};
constexpr Point card_level_place{200, 34};
constexpr Point balance_place{878, 18};
constexpr Point hint_place{screen_middle, 642};
constexpr double hint_width = 760;
constexpr double price_line_height = 34;
constexpr double shade_when_too_dear = 0.55;

/// A shop page holds one card level, and all pages share the same ten places.
int shop_page_of(CardNumber card) {
    return level_of(card).offset();
}

Point shop_place(CardNumber card) {
    // A card with offset 17 gets place 7, which is column 2 of row 1, at x 560 and y 352. The
    // division by 5 is a whole-number one and yields the row.
    const int place = card.offset() % cards_per_level;
    return {200.0 + 180 * (place % 5), 100.0 + 252 * (place / 5)};
}

void show_cards(World& world) {
    // Activates the cards of every page, so hide_cards has to follow or the pages lie on top of
    // each other.
    for (const CardIndex card : CardIndex::all()) world.activate(mass_p(card));
}

/// Leaves the cards of the page itself as they are.
void hide_cards(World& world, int shop_page) {
    for (const CardNumber card : CardNumber::all()) {
        if (shop_page_of(card) != shop_page) world.deactivate(mass_p(index_of(card)));
    }
}

/// The cards sell themselves; this lays them out and writes on them.
class ShopController : public GameObject {
public:
    using GameObject::GameObject;

    void on_create() override {
        depth = depth_of::labels;
        const SaveFile file = game().save.open();
        // Spare copies leave out those in the deck. Both are loaded, because draw_offer adds them
        // up.
        game().cards.cnt = spare_copies(file);
        match().set = load_deck(file);

        // The cards must exist before the pager does, since its creation runs the callback that
        // activates and hides them.
        for (const CardNumber card : CardNumber::all())
            world().create(mass_p(index_of(card)), shop_place(card));
        game().spawn<Pager>(obj_page_bar, {}, pager_layout, 0, [this](int page) {
            game().pages.shop_page = page;
            // Showing comes first because the cards of the new page were deactivated at an earlier
            // turn, and hide_cards does not bring them back.
            show_cards(world());
            hide_cards(world(), page);
        });
    }

    void on_draw(Canvas& canvas) const override {
        // Page 0 holds card level 1.
        const CardLevel level(game().pages.shop_page + 1);
        canvas.text(numbered(words().card_level, level.value()), card_level_place,
                    {fonts().medium, Align::left, 320});
        canvas.text(words().shop_hint, hint_place, {fonts().body, Align::centre, hint_width});
        // Works from card numbers and shop_place alone, without looking up the card objects.
        for (int k = 1; k <= cards_per_level; ++k) draw_offer(canvas, card_of_level(level, k));
    }

private:
    void draw_offer(Canvas& canvas, CardNumber card) const {
        const Rect face = Rect::at(shop_place(card), card_size);
        const bool affordable = game().wallet.money >= price_of(card);
        if (!affordable) canvas.fill(face, color::black, shade_when_too_dear);
        // The glow marks the card under the pointer, but only one that the player can pay for.
        if (affordable && points_at(face)) canvas.sprite(sprites().field_glow, face.corner());

        const Rect line{face.x, face.bottom(), face.w, price_line_height};
        draw_marl(canvas, game(), std::to_string(price_of(card)), {line.x + 38, line.centre().y},
                  font_orvanel_20, affordable ? color::gold : color::warning);
        // One spare copy and two in the deck are shown as three.
        const int owned = game().cards.cnt[card] + copies_in(match().set, card);
        canvas.text(words().owned + ": " + std::to_string(owned),
                    {line.right() - 2, line.centre().y - fonts().small.line_height / 2.0},
                    {fonts().small, Align::right, 82, owned > 0 ? color::white : color::muted});
    }
};

} // namespace

void furnish_shop(Context& game) {
    // Set before the controller is spawned, so it already holds when the cards are created.
    game.screen.shop = true;
    add_background(game, game.sprites.background_hall);
    game.spawn<Ornament>(obj_shop_title, shop_title_place, game.sprites.title_shop).label =
        shop_title_label;
    game.spawn<BalanceController>(balance_controller, balance_place);
    game.spawn<ShopController>(shop_controller, {});
    add_back_button(game);
}

} // namespace tessarim
