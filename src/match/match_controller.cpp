#include "match/match_controller.h"

#include <algorithm>
#include <utility>

#include "cards/move.h"
#include "game/layout.h"
#include "match/element_step.h"
#include "match/result_screen.h"
#include "match/table_view.h"

namespace tessarim {
namespace {

constexpr int verdict_alarm = 0;
constexpr int result_alarm = 2;

// In frames.
constexpr int pause_before_move = 45;
constexpr int journey_length = 24;
constexpr int pause_before_verdict = 60;
constexpr int verdict_length = 80;

/// From 0 to 1, slowly at both ends.
double eased(double progress) {
    return progress * progress * (3 - 2 * progress);
}

} // namespace

void MatchController::begin(const Opening& opening) {
    match().board.field_el = opening.field_el;
    match().side = opening.begins;
    position_ = {match().board, hand_of(match().set), {}, opening.begins};
    match().opponent_portrait = opening.opponent_portrait;
    lay_table(game(), opening.title);

    for (const HandSlot slot : HandSlot::all()) {
        if (const auto card = position_.player_hand[slot]) {
            world().create(mass_p(*card), hand_place(Owner::player, slot));
        }
        if (const auto card = position_.opponent_hand[slot] = match().comp_c[slot].in_hand()) {
            opponents_cards_[slot] =
                world().create(mass(*card), hand_place(Owner::opponent, slot)).id();
        }
    }
    match().score_1 = position_.score(Owner::player);
    match().score_2 = position_.score(Owner::opponent);
    game().screen.game_begin = true;
}

void MatchController::stop_play() {
    game().screen.game_begin = false;
    world().destroy(obj_arrow_side);
}

void MatchController::on_step() {
    if (!screen().game_begin) return;
    note_players_move();
    if (match().side == Owner::opponent && !match().board.is_full()) play_opponents_turn();
    if (!match().board.is_full()) return;

    stop_play();
    on_decided(position_.leader());
    set_alarm(verdict_alarm, pause_before_verdict);
}

void MatchController::on_alarm(int alarm) {
    if (alarm == verdict_alarm) {
        show_verdict(game(), position_.leader());
        set_alarm(result_alarm, verdict_length);
    }
    if (alarm == result_alarm) show_result(position_.leader());
    if (alarm == lost_card_alarm) world().create(obj_ok, ok_place);
}

/// The player's card places itself, earlier in the same frame.
void MatchController::note_players_move() {
    for (const Field field : Field::all()) {
        if (position_.board.is_free(field) && !match().board.is_free(field)) {
            note({match().board.field_card[field], field});
        }
    }
}

void MatchController::note(Move move) {
    match().field_control[move.field] = position_.side;
    position_ = position_.after(move);
    moves_.push_back(move);
    frames_waited_ = 0;
}

void MatchController::play_opponents_turn() {
    if (!journey_) {
        if (const std::optional<Move> move = opponent_move()) {
            const auto slots = HandSlot::all();
            const auto holds_it = [&](HandSlot slot) {
                return match().comp_c[slot].in_hand() == move->card;
            };
            journey_ = {*std::ranges::find_if(slots, holds_it), *move};
        }
    }
    if (++frames_waited_ <= pause_before_move || !journey_) return;

    Instance& card = *world().find(opponents_cards_[journey_->slot]);
    if (++journey_->frames == journey_length) {
        return place_opponents_card(*std::exchange(journey_, std::nullopt), card);
    }
    const Point from = hand_place(Owner::opponent, journey_->slot);
    const Point to = field_point(journey_->move.field);
    card.position =
        from + (to - from) * eased(static_cast<double>(journey_->frames) / journey_length);
    card.depth = depth_of::moving_card;
}

void MatchController::place_opponents_card(const Journey& journey, Instance& card) {
    const Move move = journey.move;
    inc_elem(own_catalogue_, match(), move.field);
    const Sides sides = own_catalogue_.sides(move.card);
    dec_elem(own_catalogue_, match(), move.field, journey.slot);
    match().comp_c[journey.slot].mark_played();

    card.position = field_point(move.field);
    card.depth = depth_of::cards;
    make_move(game(), move, sides);
    note(move);
}

} // namespace tessarim
