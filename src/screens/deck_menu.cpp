/*
 * Lets the player put together a deck from the owned cards, shown on a strip of pages above the
 * deck's slots. The controller loads the stored deck into both pre_set, which dragging changes,
 * and match().set, which stands for what is stored. The cards on the strip are made afresh for
 * each page from the owned copies less those in pre_set, and on_step clears away strays. Saving
 * writes pre_set to the file and, once that has succeeded, brings match().set up to date.
 */
#include <algorithm>

#include "cards/deck_slots.h"
#include "cards/player_card.h"
#include "game/sounds.h"
#include "lang/strings.h"
#include "rules/catalogue.h"
#include "save/collection.h"
#include "save/save_store.h"
#include "screens/pager.h"
#include "screens/screens.h"
#include "screens/strip_paging.h"

namespace tessarim {
namespace {

constexpr Pager::Layout pager_layout{
    strip_pages, strip_indicator_pitch, 393, {96, 178}, obj_progress_line};
constexpr Point first_back_place{95, 100};
constexpr double count_y = 338;
constexpr Size page_mark_size{10, 12};
constexpr Point card_level_place{200, 40};
constexpr Point selected_place{34, 416};
constexpr Point hint_place{265, 440};
constexpr double hint_width = 790;
constexpr Point power_place{1170, 440};
constexpr Point save_place{1067, 522};
constexpr Point leave_place{1067, 610};

/// With more copies on the strip than there are slots, its pile never looks empty too soon.
constexpr int most_copies_on_strip = DeckSlot::last + 1;

/// The cards do the dragging themselves and keep pre_set up to date. What lies on the strip is
/// always worked out from that, so no drag can create or lose a copy.
class DeckController : public GameObject {
public:
    using GameObject::GameObject;

    void on_create() override {
        depth = depth_of::buttons;
        const SaveFile file = game().save.open();
        owned_ = owned_copies(file);
        // Both start out equal. From here on a difference between them means that there is
        // something to save, which the button and the message under the strip go by.
        pre_set() = match().set = load_deck(file);

        for (const DeckSlot slot : DeckSlot::all()) {
            if (pre_set()[slot])
                world().create(mass_p(index_of(*pre_set()[slot])), slot_place(slot));
        }
        // One piece more at each end fills the margins of the first and the last page.
        for (int piece = 0; piece < strip_pages + 2; ++piece) {
            game().spawn<Ornament>(obj_back, {}, sprites().strip).depth = depth_of::panels;
        }
        save_button_ = game()
                           .spawn<Button>(obj_save_cards, save_place, sprites().button_primary,
                                          [this] { save(); })
                           .id();
        // The pager counts its pages from 0, while show_page and the strip's functions count from
        // 1.
        game().spawn<Pager>(obj_page_bar, {}, pager_layout, 0,
                            [this](int page) { show_page(page + 1); });
    }

    void on_step() override {
        // The result of the lookup is used unchecked, so the button must live as long as this
        // controller takes steps.
        static_cast<Button*>(world().find(save_button_))->set_dimmed(pre_set() == match().set);
        // A card from a slot that is dropped on the strip goes home, which may be another page.
        const auto shown = cards_of_strip_page(game().pages.xcount_cards);
        // copies_on_strip returns a list of its own, so destroying cards here does not disturb the
        // loop. It leaves out the held card, which may therefore be carried across a page it does
        // not belong to.
        for (Instance* copy : copies_on_strip()) {
            if (std::ranges::count(shown, *player_card_of(*copy)) == 0) copy->destroy();
        }
    }

    void on_draw(Canvas& canvas) const override {
        for (const DeckSlot slot : DeckSlot::all())
            canvas.sprite(sprites().card_place, slot_place(slot));

        const auto shown = cards_of_strip_page(game().pages.xcount_cards);
        for (const CardNumber card : shown) draw_count(canvas, card);
        mark_pages_with_copies(canvas);
        // The level is taken from the page's first card and stands for the whole page, so a page
        // must not be empty or mix levels.
        canvas.text(numbered(words().card_level, level_of(shown.front()).value()), card_level_place,
                    {fonts().medium, Align::left, 320});

        // Both conditions are needed: on entry the decks are equal although nothing was saved in
        // this visit, and after a save the next change to the deck must bring the hint back.
        const bool is_saved = just_saved_ && pre_set() == match().set;
        canvas.text(is_saved ? words().deck_saved : words().deck_hint, hint_place,
                    {fonts().body, Align::left, hint_width, is_saved ? color::gold : color::white});
        const Rect heading = canvas.text(words().word_your_power, power_place,
                                         {fonts().small, Align::centre, 200, color::muted});
        canvas.text(std::to_string(power_of(pre_set())), {power_place.x, heading.bottom()},
                    {font_online_40, Align::centre});
    }

private:
    Deck& pre_set() const { return game().cards.pre_set; }
    // With 3 copies owned and 1 in pre_set, 2 are spare. Nothing else keeps count, so moving a
    // card into or out of pre_set is enough to correct the strip.
    int spare(CardNumber card) const { return owned_[card] - copies_in(pre_set(), card); }

    // The player cards above slot_area_y, except the one being held. A card exactly on that line
    // already counts as in the slot area.
    std::vector<Instance*> copies_on_strip() const {
        std::vector<Instance*> copies = world().all();
        const Instance* held = held_card(game());
        std::erase_if(copies, [&](const Instance* instance) {
            return instance == held || !player_card_of(*instance) ||
                   instance->position.y >= slot_area_y;
        });
        return copies;
    }

    // The order matters. The strip goes back to its first-page layout before each move, so that
    // shifts do not add up from page to page, and the page number is set before the helpers run.
    // Cards are created only after that, at the x their number then has, and the deactivation
    // comes last so that it takes in the new ones.
    void show_page(int page) {
        lay_out_for_first_page();
        game().pages.xcount_cards = page;
        move_screen_to_cards(game());
        set_cards_to_board(game());
        for (const CardNumber card : cards_of_strip_page(page)) {
            // Where no copy is spare the bound is zero or less, and no card is created.
            for (int n = 0; n < std::min(spare(card), most_copies_on_strip); ++n) {
                world().create(mass_p(index_of(card)), {game().cards.x[card], strip_y}).alpha = 1;
            }
        }
        deact_cards_region(game(), *this);
    }

    // Activates everything before searching, since show_page ends by deactivating part of the
    // room. The first strip piece gets page -1 and so lies one page width left of
    // first_back_place, as the left margin; the second lies on that place itself.
    void lay_out_for_first_page() {
        world().activate_all();
        for (Instance* copy : copies_on_strip()) copy->destroy();
        for (const CardNumber card : CardNumber::all()) game().cards.x[card] = first_page_x(card);
        for (int page = -1; Instance * back : world().all(obj_back)) {
            back->position = first_back_place + Point{strip_page_width * page++, 0};
            back->alpha = 1;
        }
    }

    // If the file cannot be stored, match().set stays as it was and the button stays lit for
    // another try. What is taken over afterwards is the deck that save_deck returned, not pre_set.
    void save() {
        Deck saved;
        if (!edit_save(game(), [&](SaveFile& file) { saved = save_deck(file, pre_set()); })) return;
        match().set = saved;
        just_saved_ = true;
        play_sound(game(), sound::set_card);
    }

    void draw_count(Canvas& canvas, CardNumber card) const {
        const Instance* held = held_card(game());
        // The held copy is taken off its pile: with 3 owned, 1 in pre_set and 1 in the hand, the
        // count reads ×1.
        const int count = spare(card) - (held && player_card_of(*held) == card ? 1 : 0);
        canvas.text("×" + std::to_string(count), {game().cards.x[card] + card_size.w / 2, count_y},
                    {font_figures, Align::centre, card_size.w,
                     count > 0 ? color::gold : color::muted, count > 0 ? 1 : 0.5});
    }

    /// Most of the 28 pages are empty for a long time, so the bar shows where to look.
    void mark_pages_with_copies(Canvas& canvas) const {
        const Rect bar = world().first(obj_page_bar)->bounds();
        for (int page = 1; page <= strip_pages; ++page) {
            const auto has_copies = [this](CardNumber card) { return spare(card) > 0; };
            if (std::ranges::none_of(cards_of_strip_page(page), has_copies)) continue;
            // Half a page is taken off to reach the middle of the page's section of the bar: page
            // 1 is marked half a pitch from the left edge, page 2 one and a half.
            const Rect mark = Rect::around(
                {bar.x + strip_indicator_pitch * (page - 0.5), bar.centre().y}, page_mark_size);
            canvas.fill(mark, color::white);
            canvas.fill(mark.inset(1), color::card_blue);
        }
    }

    Copies owned_;
    InstanceId save_button_ = InstanceId::none;
    bool just_saved_ = false;
};

} // namespace

void furnish_deck_menu(Context& game) {
    game.screen.select_cards = true;
    add_background(game, game.sprites.background_hall);
    game.spawn<Ornament>(obj_my_cards, title_place, game.sprites.title);
    game.spawn<Ornament>(obj_selected, selected_place, game.sprites.title);
    add_back_button(game, leave_place);
    game.spawn<DeckController>(deck_controller, {});
}

} // namespace tessarim
