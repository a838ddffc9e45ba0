/*
 * Turns the opponent's hand into a row of cards after a won match, and lets the player keep one
 * blue card from it. The controller holds the pick handler for as long as the choice is open; a
 * click or an outside call to keep_only closes it. From then on the kept card is tracked by its
 * id, and each step moves it nearer to the middle.
 */
#include "match/win_card.h"

#include <utility>

#include "game/layout.h"
#include "match/captured.h"
#include "match/deals.h"
#include "match/result_screen.h"

namespace tessarim {
namespace {

/// The share of the way to the middle that the kept card covers in each frame.
constexpr double glide = 0.18;

// A slot whose card has left the hand gives a blank card, a claimed one gives the blue card, and
// one that is not claimed stays red.
ObjectId card_to_set(MatchGlobals& match, HandSlot slot) {
    const std::optional<CardIndex> card = match.comp_c[slot].in_hand();
    if (!card) return obj_blank_card;
    return claim_captured(match, Owner::player, *card) ? mass_p(*card) : mass(*card);
}

} // namespace

void win_card(Context& game, const Instance& caller, PickHandler on_pick) {
    MatchGlobals& match = game.match;
    Table<HandSlot, ObjectId> row;
    // The claims are made in this loop, so it runs for a challenge step too, although that shows
    // none of the row.
    for (const HandSlot slot : HandSlot::all()) {
        match.comp_c[slot].remove_mark();
        row[slot] = card_to_set(match, slot);
    }

    clear_table(game, caller);
    game.spawn<WinCardController>(win_card_controller, {1, 1}, std::move(on_pick));
    if (match.level_number == challenge_level_number) {
        // The reward slot must still have its card in hand here, as the optional is read without a
        // test.
        game.world().create(mass_p(*match.comp_c[reward_slot].in_hand()), single_card_place);
    } else {
        for (const HandSlot slot : HandSlot::all())
            game.world().create(row[slot], row_place(slot.offset()));
    }
    match.win_c = Exchange::laid_out;
}

WinCardController::WinCardController(Context& game, PickHandler on_pick)
    : GameObject(game), on_pick_(std::move(on_pick)) {
    depth = depth_of::labels;
}

void WinCardController::keep_only(CardNumber card) {
    on_pick_ = nullptr;
    // A repeated call for the same card leaves it where it is, so that its glide does not start
    // again.
    if (kept_ != InstanceId::none && world().find(kept_)->object() == mass_p(index_of(card)))
        return;

    // Of two copies, the one that was clicked is the one that should be seen to move.
    const Instance* from = blue_card_under_pointer();
    if (!from || player_card_of(*from) != card) from = world().first(mass_p(index_of(card)));
    // Copied before the loop below, which may destroy the very card that was found.
    const Point start = from ? from->position : single_card_place;

    for (Instance* other : world().all()) {
        // Cards of the row are known by their height alone, which they share with the single
        // card's place.
        if (other != this && other->position.y == single_card_place.y) other->destroy();
    }
    Instance& kept = world().create(mass_p(index_of(card)), start);
    kept.alpha = 1;
    kept_ = kept.id();
}

/// The whole row, so that a click on any of the cards reaches it.
Rect WinCardController::bounds() const {
    return Rect::at(row_place(0), {row_place(4).x - row_place(0).x + card_size.w, card_size.h});
}

void WinCardController::on_release() {
    const Instance* clicked = blue_card_under_pointer();
    if (!on_pick_ || !clicked) return;
    // Moved out first, since keep_only clears the member, and a further click must find no
    // handler.
    const PickHandler on_pick = std::exchange(on_pick_, nullptr);
    const CardNumber card = *player_card_of(*clicked);
    keep_only(card);
    on_pick(card);
}

void WinCardController::on_step() {
    Instance* kept = world().find(kept_);
    if (!kept) return;
    // Truncation ends the glide exactly: a distance of 100 becomes 82, then 67, and a distance of
    // 1 becomes 0 from either side.
    const double rest = (kept->position.x - single_card_place.x) * (1 - glide);
    kept->position.x = single_card_place.x + std::trunc(rest);
}

void WinCardController::on_draw(Canvas& canvas) const {
    const Instance* offered = blue_card_under_pointer();
    if (on_pick_ && offered) canvas.sprite(sprites().field_glow, offered->position, offered->alpha);
}

const Instance* WinCardController::blue_card_under_pointer() const {
    for (const Instance* instance : world().all_at(pointer())) {
        if (player_card_of(*instance)) return instance;
    }
    return nullptr;
}

} // namespace tessarim
