/*
 * Builds the screen of the challenge ladder and starts its matches. furnish_challenge spawns the
 * controller, whose on_create reads the player's step from the save file and spawns two portraits
 * and the play button. That one reading then decides both what is drawn, the step with its reward
 * and lent deck or the trophies of a finished ladder, and what a press on the button does.
 */
#include "game/widgets.h"
#include "lang/strings.h"
#include "match/deals.h"
#include "save/levels.h"
#include "save/save_store.h"
#include "screens/screens.h"

namespace tessarim {
namespace {

constexpr Rect panel{24, 102, 932, 516};
constexpr Point small_portrait_place{56, 134};
constexpr Point large_portrait_place{logical_screen.w, 150};
constexpr Point step_place{490, 140};
constexpr Point hint_place{490, 250};
constexpr double hint_width = 510;
constexpr Point first_rung_place{240, 206};
constexpr Size rung_size{25, 20};
constexpr Point reward_place{760, 158};
constexpr Point deck_heading_place{56, 346};
constexpr Point first_deck_place{56, 384};
constexpr double deck_pitch = 176;
constexpr Point play_place{750, 632};

/// The same in every language.
constexpr const char* end_message = "You have defeated Nocterra!";

/// obj_g_nocterra: keeps to the right edge of what the window shows, and follows it at once when
/// the display's size changes.
class LargePortrait : public Ornament {
public:
    explicit LargePortrait(Context& game) : Ornament(game, game.sprites.g_nocterra) {}

    // The counter runs from 0 to 1199 and the portrait is pinned whenever it stands at 0, so the
    // first step pins, and every 1200th after it does so again even if the size stays the same. A
    // new size pins at once, without restarting the count.
    void on_step() override {
        constexpr int frames_between_pins = 1200;
        fade_in();
        if (change_x_ == 0 || display_size() != pinned_for_) pin_to_edge();
        change_x_ = (change_x_ + 1) % frames_between_pins;
    }

private:
    Size display_size() const { return {game().display.width, game().display.height}; }

    // In a view wider than the base width, a diff_w of 80 puts the portrait 20 short of the
    // camera's width; otherwise it goes to view_width itself. The size is noted here too, or
    // on_step would pin again at each step.
    void pin_to_edge() {
        const DisplayGlobals& display = game().display;
        position.x = display.view_width > display.base_w
                         ? runtime().camera.view.w - display.diff_w / 4
                         : display.view_width;
        pinned_for_ = display_size();
    }

    int change_x_ = 0;
    Size pinned_for_;
};

class ChallengeController : public GameObject {
public:
    using GameObject::GameObject;

    void on_create() override {
        depth = depth_of::panels;
        draw_chall_num_ = challenge_step(game().save.open());
        game().spawn<Ornament>(obj_nocterra, small_portrait_place, sprites().nocterra);
        game().spawn<LargePortrait>(obj_g_nocterra, large_portrait_place);
        game()
            .spawn<Button>(obj_challenge_play, play_place, sprites().level_challenge,
                           [this] { play(); })
            .set_caption(words().play);
    }

    void on_draw(Canvas& canvas) const override {
        draw_title(canvas, game(), words().word_challenge);
        draw_panel(canvas, sprites(), panel);
        // ladder_finished is the state after the last rung and no rung itself, so the loop stops
        // before it. Rungs are 25 apart from x 240, which puts step 3 at 290. A player on step 3
        // sees 1 and 2 marked as won; at ladder_finished every rung is.
        for (int step = 1; step < ladder_finished.value(); ++step) {
            const bool is_won = step < draw_chall_num_.value();
            canvas.stretched(
                is_won ? sprites().page_marker_narrow : sprites().page_tile_narrow,
                Rect::at(first_rung_place + Point{rung_size.w * (step - 1), 0}, rung_size));
        }
        draw_chall_num_ == ladder_finished ? draw_finished(canvas) : draw_step(canvas);
    }

private:
    void play() {
        // Presses count only while the button is fully opaque.
        if (world().first(obj_challenge_play)->alpha != 1) return;
        // This comes before the deal, so that deal_challenge is only given a step that can still
        // be played.
        if (draw_chall_num_ == ladder_finished) return game().tell(end_message);
        start_match(game(), deal_challenge(draw_chall_num_, runtime().random));
    }

    void draw_step(Canvas& canvas) const {
        const std::string step = numbered(words().step, draw_chall_num_.value()) + " / " +
                                 std::to_string(ladder_finished.value() - 1);
        canvas.text(step, step_place, {fonts().large, Align::centre, hint_width});
        canvas.paragraph(words().challenge_hint, hint_place,
                         {fonts().body, Align::centre, hint_width, color::muted});

        canvas.text(words().reward, reward_place + Point{card_size.w / 2, -36},
                    {fonts().medium, Align::centre, card_size.w, color::gold});
        canvas.sprite(sprites().c[reward_card(draw_chall_num_)].red, reward_place);

        canvas.text(words().lent_deck, deck_heading_place, {fonts().medium, Align::left, 680});
        const Deck deck = lent_deck(draw_chall_num_);
        for (const DeckSlot slot : DeckSlot::all()) draw_in_row(canvas, *deck[slot], slot);
    }

    /// Shows the last five rewards as trophies.
    void draw_finished(Canvas& canvas) const {
        canvas.text(end_message, step_place,
                    {fonts().large, Align::centre, hint_width, color::gold});
        for (const DeckSlot slot : DeckSlot::all()) {
            // Counts back from the highest card: the slot whose value is DeckSlot::last shows
            // CardNumber::last, and the slot before it the card before that.
            draw_in_row(canvas, CardNumber(CardNumber::last - DeckSlot::last + slot.value()), slot);
        }
    }

    void draw_in_row(Canvas& canvas, CardNumber card, DeckSlot slot) const {
        canvas.sprite(sprites().c[card].blue,
                      first_deck_place + Point{deck_pitch * slot.offset(), 0});
    }

    // Read once in on_create, so a step won later shows only when a new controller is created.
    ChallengeStep draw_chall_num_;
};

} // namespace

void furnish_challenge(Context& game) {
    add_background(game, game.sprites.background_hall);
    game.spawn<ChallengeController>(challenge_controller, {});
    add_back_button(game);
}

} // namespace tessarim
