/*
 * Lets the player drag cards on the deck menu and in a match, and buy them in the shop; the screen
 * flags choose which. Copies of a card share their state by card number: a press records the
 * topmost copy, the steps move it with the pointer, and the release drops it. A dropped card turns
 * blue again, but on the deck menu it stays marked as pressed until a later step has placed it.
 */
#include "cards/player_card.h"

#include "cards/deck_slots.h"
#include "cards/members/prices.h"
#include "cards/move.h"
#include "game/layout.h"
#include "game/sounds.h"
#include "save/save_store.h"

namespace tessarim {
namespace {

/// From a held card's corner to the pointer.
constexpr Point grip{100, 100};

} // namespace

void PlayerCard::on_create() {
    if (!screen().shop) alpha = 0;
    sprite = faces().blue;
    // Shared by all copies of this number, so creating another copy also ends a hold on an earlier
    // one.
    cards().pressed[number()] = false;
    cards().high_id[number()] = InstanceId::none;
}

void PlayerCard::on_step() {
    if (world().exists(menu_controller)) destroy();
    fade_in();
    if (screen().select_cards) step_on_deck_menu();
    if (screen().game_begin) {
        if (PlayerCard* taken = taken_copy(); taken && taken->is_held()) taken->follow_pointer();
    }
}

void PlayerCard::on_press() {
    // The copy that receives the press need not be the one on top, so the rest works on the one
    // found here.
    PlayerCard& high_object = top_copy_under_pointer();
    cards().high_id[number()] = high_object.id();

    if (screen().select_cards) {
        high_object.take_up();
        // Compares the exact position with the slots, so it must run before the card first follows
        // the pointer.
        high_object.leave_deck_slot();
    }
    if (screen().game_begin && high_object.position.x < hand_edge &&
        match().position.side == Owner::player) {
        high_object.take_up();
        // Kept for drop_in_match, which puts a refused card back here.
        cards().old_x = high_object.position.x;
        cards().old_y = high_object.position.y;
        cards().old_depth = high_object.depth;
    }
}

void PlayerCard::on_release() {
    if (screen().select_cards) drop_on_deck_menu();
    if (screen().game_begin) drop_in_match();
    if (screen().shop) buy();
}

void PlayerCard::on_reply(const HttpReply& reply) {
    if (reply.id == set_step_ && reply.status == 0) r_str_ = reply.result;
}

PlayerCard& PlayerCard::top_copy_under_pointer() {
    Instance* top = nullptr;
    for (Instance* copy : world().all(object())) {
        // The lowest depth is on top; among equals the first one found stays.
        if (copy->covers(pointer()) && (!top || copy->depth < top->depth)) top = copy;
    }
    return top ? static_cast<PlayerCard&>(*top) : *this;
}

PlayerCard* PlayerCard::taken_copy() const {
    if (!cards().pressed[number()]) return nullptr;
    return static_cast<PlayerCard*>(world().find(cards().high_id[number()]));
}

void PlayerCard::take_up() {
    sprite = faces().red;
    cards().pressed[number()] = true;
}

bool PlayerCard::is_held() const {
    // Both are needed: after a drop on the deck menu pressed is still set, and only the blue
    // sprite tells that the card was let go.
    return sprite == faces().red && cards().pressed[number()];
}

void PlayerCard::follow_pointer() {
    position = pointer() - grip;
    // Falls with each call, so the dragged card stays above the others; the drop sets the depth
    // anew.
    depth -= 10;
}

Point PlayerCard::strip_place() const {
    return {cards().x[number()], strip_y};
}

void PlayerCard::step_on_deck_menu() {
    for (Instance* copy : world().all(object())) {
        // Moves the held copy too while it is above the slots, so follow_pointer has to come after
        // this loop.
        if (copy->position.y < slot_area_y) copy->position = strip_place();
    }
    PlayerCard* taken = taken_copy();
    if (!taken) return;
    if (taken->is_held()) {
        taken->follow_pointer();
    } else if (taken->position.y >= slot_area_y) {
        taken->snap_into_deck_slot();
    }
}

void PlayerCard::leave_deck_slot() {
    for (const DeckSlot slot : DeckSlot::all()) {
        if (position == slot_place(slot) && cards().pre_set[slot] == number())
            cards().pre_set[slot].reset();
    }
}

void PlayerCard::snap_into_deck_slot() {
    for (const DeckSlot slot : DeckSlot::all()) {
        // Neighbouring bands overlap slightly: x = 144.5 is in the first and the second. If the
        // first slot is free the card moves to x = 55, which is outside the second band, so it
        // fills one slot only. If the first is taken, it goes to the second.
        if (!is_in_band(slot, position.x) || cards().pre_set[slot]) continue;
        position = slot_place(slot);
        cards().pre_set[slot] = number();
    }
}

void PlayerCard::drop_on_deck_menu() {
    for (const DeckSlot slot : DeckSlot::all()) {
        // A card dropped on a filled slot returns to the strip, above slot_area_y, so the next
        // step does not snap it.
        if (is_held() && is_in_band(slot, position.x) && cards().pre_set[slot])
            position = strip_place();
    }
    // The card stays the taken copy, so that the next step snaps it into a free slot.
    sprite = faces().blue;
    depth = -1;
}

void PlayerCard::drop_in_match() {
    if (!is_held()) return;
    sprite = faces().blue;
    depth = cards().old_depth;
    cards().pressed[number()] = false;

    const std::optional<Field> field = target_field(position);
    // hand_over has already moved the card onto the field, so a refusal has to restore the old
    // place below.
    if (field && hand_over({index_of(number()), *field})) return;
    position = {cards().old_x, cards().old_y};
    if (field) play_sound(game(), sound::set_card);
}

bool PlayerCard::hand_over(Move move) {
    position = field_point(move.field);
    MatchTable* const match = running_match(game());
    if (!match || !match->take_players_move(move)) return false;
    // Sent only once the match has accepted the move, so a refused one never reaches the server.
    if (game().is_online()) set_step_ = report_move(game(), move);
    return true;
}

void PlayerCard::buy() {
    int& money = game().wallet.money;
    // The exact price is enough: card 121 costs 600 Marl, so 600 buys it and 599 does not.
    if (money < price_of(number())) return;

    bool added = false;
    const bool stored = edit_save(game(), [&](SaveFile& file) {
        added = file.guarded_update(entry::count(number()), +1).written;
        // Without the new copy in the file, the balance is left as it was.
        if (!added) return;
        money -= price_of(number());
        file.guarded_write(entry::balance(), money);
    });
    // The sound and the new count follow only if the copy was written and the edit stored.
    if (!added || !stored) return;
    play_sound(game(), sound::earn);
    ++cards().cnt[number()];
}

const Instance* held_card(const Context& game) {
    for (const CardNumber card : CardNumber::all()) {
        if (!game.cards.pressed[card]) continue;
        const Instance* taken = game.world().find(game.cards.high_id[card]);
        // A card dropped on the deck menu may still be marked as pressed, so the red sprite
        // decides whether it is being dragged.
        if (taken && taken->sprite == game.sprites.c[card].red) return taken;
    }
    return nullptr;
}

} // namespace tessarim
