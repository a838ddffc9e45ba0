/*
 * Drives a match frame by frame on the shared match state. begin fills the position and sets
 * game_begin, which lets on_step work and take accept moves. The moves of both sides end in take,
 * the opponent's after a pause and a journey across the table. Once the board is full, on_step
 * ends play and calls on_decided, and two alarms then bring the verdict and show_result.
 */
#include "match/match_controller.h"

#include <algorithm>
#include <utility>

#include "game/layout.h"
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
    // A quarter of the time covers about 0.16 of the way, and half of the time covers half.
    return progress * progress * (3 - 2 * progress);
}

} // namespace

void MatchController::begin(const Opening& opening) {
    Position& position = match().position;
    // This replaces the whole position, so the elements must be set after it. The opponent's hand
    // stays empty until the loop below fills it from comp_c.
    position = {{}, hand_of(match().set), {}, opening.begins};
    position.board.field_el = opening.field_el;
    match().opponent_portrait = opening.opponent_portrait;
    lay_table(game(), opening.title);

    for (const HandSlot slot : HandSlot::all()) {
        if (const auto card = position.player_hand[slot]) {
            world().create(mass_p(*card), hand_place(Owner::player, slot));
        }
        if (const auto card = position.opponent_hand[slot] = match().comp_c[slot].in_hand()) {
            opponents_cards_[slot] =
                world().create(mass(*card), hand_place(Owner::opponent, slot)).id();
        }
    }
    game().screen.game_begin = true;
}

void MatchController::stop_play() {
    game().screen.game_begin = false;
    world().destroy(obj_arrow_side);
}

void MatchController::on_step() {
    if (!screen().game_begin) return;
    const Board& board = match().position.board;
    if (match().position.side == Owner::opponent && !board.is_full()) play_opponents_turn();
    // The board is looked at again because the opponent's move may have filled it in this very
    // frame.
    if (!board.is_full()) return;

    // Clearing game_begin makes on_step return early from the next frame on, so on_decided is
    // called once.
    stop_play();
    on_decided(match().position.leader());
    set_alarm(verdict_alarm, pause_before_verdict);
}

void MatchController::on_alarm(int alarm) {
    if (alarm == verdict_alarm) {
        show_verdict(game(), match().position.leader());
        set_alarm(result_alarm, verdict_length);
    }
    if (alarm == result_alarm) show_result(match().position.leader());
    if (alarm == lost_card_alarm) world().create(obj_ok, ok_place);
}

bool MatchController::take_players_move(Move move) {
    return take(Owner::player, move);
}

bool MatchController::take(Owner mover, Move move) {
    Position& position = match().position;
    if (!screen().game_begin || position.side != mover || !position.allows(move)) return false;

    // Keeps who placed the card, apart from who owns it on the board, since claim_captured
    // compares the two.
    match().field_control[move.field] = mover;
    const Placement placement = position.play(move);
    moves_.push_back(move);
    frames_waited_ = 0;
    show_move(game(), mover, placement);
    return true;
}

void MatchController::play_opponents_turn() {
    if (!journey_) {
        if (const std::optional<Move> move = opponent_move()) {
            const auto slots = HandSlot::all();
            const auto holds_it = [&](HandSlot slot) {
                return match().comp_c[slot].in_hand() == move->card;
            };
            // If the hand holds the card twice, the first slot is played. The result is
            // dereferenced unchecked, so the move must name a card still in the hand.
            journey_ = {*std::ranges::find_if(slots, holds_it), *move};
        }
    }
    // The count also runs while the move is being sought, so a long search uses up the pause
    // instead of adding to it. The card sets off in the 46th frame at the earliest.
    if (++frames_waited_ <= pause_before_move || !journey_) return;

    Instance& card = *world().find(opponents_cards_[journey_->slot]);
    if (++journey_->frames == journey_length) {
        // journey_ is emptied as the card lands, so that the opponent's next turn asks for a new
        // move.
        return place_opponents_card(*std::exchange(journey_, std::nullopt), card);
    }
    const Point from = hand_place(Owner::opponent, journey_->slot);
    const Point to = field_point(journey_->move.field);
    card.position =
        from + (to - from) * eased(static_cast<double>(journey_->frames) / journey_length);
    card.depth = depth_of::moving_card;
}

void MatchController::place_opponents_card(const Journey& journey, Instance& card) {
    match().comp_c[journey.slot].mark_played();
    card.position = field_point(journey.move.field);
    card.depth = depth_of::cards;
    // The call stands outside the assert because the move must also be made in builds that drop
    // asserts.
    [[maybe_unused]] const bool taken = take(Owner::opponent, journey.move);
    assert(taken);
}

} // namespace tessarim
