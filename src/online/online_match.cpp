#include "online/online_match.h"

#include <algorithm>
#include <utility>

#include "cards/move.h"
#include "game/layout.h"
#include "game/sounds.h"
#include "game/style.h"
#include "lang/strings.h"
#include "match/lose_card.h"
#include "match/win_card.h"
#include "online/settlement.h"
#include "protocol/requests.h"
#include "save/save_store.h"
#include "save/stakes.h"

namespace tessarim {
namespace {

using namespace std::chrono_literals;
using protocol::Phase;

/// One lost request is not worth a word.
constexpr int silence_worth_telling = frames_in(1s);
/// A little longer than the server waits, so that a match which it has kept is never given up.
constexpr int longest_silence = frames_in(protocol::absence_limit + 5s);

constexpr Point clock_place{1002, 10};
constexpr auto hurry_from = 20s;
constexpr Point warning_place{280, 337};
constexpr double warning_width = 600;

std::string as_clock(std::chrono::seconds time) {
    const auto seconds = time.count() % 60;
    return std::to_string(time.count() / 60) + (seconds < 10 ? ":0" : ":") +
           std::to_string(seconds);
}

} // namespace

OnlineMatch::OnlineMatch(Context& game, protocol::Match dealt)
    : MatchController(game),
      seat_(protocol::role_of_hc(game.online.online_host_or_client).value()) {
    depth = depth_of::banners;
    dealt.moves.clear();
    view_.phase = Phase::playing;
    view_.match = std::move(dealt);
}

void OnlineMatch::on_create() {
    begin({.field_el = view_.match->field_el,
           .begins = view_.match->begins == seat_ ? Owner::player : Owner::opponent,
           .opponent_portrait = sprites().portrait_rival,
           .title = words().word_online});
    // Without the stake on record, closing the game would cost nothing, while the other player
    // could still win the card.
    if (!note_in_save_file()) leave_room();
}

void OnlineMatch::leave_room() {
    stage_ = Stage::closed;
    runtime().http.get(game().settings.serv_host + protocol::target::leave(),
                       game().online.seat_token);
    game().go_to(room::lobby);
}

/// While the match runs and the server answers, closing the game is a forfeit and costs the stake.
/// At any other time only the server can say how it ended, so the note is a claim on its outcome.
bool OnlineMatch::note_in_save_file() {
    protocol::Match played = *view_.match;
    played.moves = moves();
    const auto note_claim = [&](const Prospects& prospects) {
        return [claim = Claim{protocol::hc_of(seat_), std::string(played.receipt.text()),
                              prospects}](SaveFile& file) {
            clear_stake(file);
            write_claim(file, claim);
        };
    };
    if (match().position.board.is_full() || is_cut_off()) {
        const bool stored = edit_save(game(), note_claim(prospects_of(played, seat_)));
        // The claim is what a full disk must not cost: the stake would be taken at the next start.
        if (!stored) game().save.store_decided();
        return stored;
    }
    // That copy may be needed when the match has gone on, so it allows any card of the decks.
    return stake_in_save(game(), note_claim(any_card_of(played, seat_)), [&](SaveFile& file) {
        write_stake(file, {Stake::Mode::online, number_of(view_.match->stakes[seat_])});
        write_claim(file, std::nullopt);
    });
}

void OnlineMatch::on_step() {
    if (stage_ == Stage::closed) return;
    MatchController::on_step();
    if (view_.phase < Phase::over && poll_.tick()) send_next_request();
    if (silence_) count_silence();
    if (stage_ != Stage::closed) close_when_over();
}

void OnlineMatch::send_next_request() {
    asks_outcome_ = std::exchange(doubts_seat_, false);
    if (asks_outcome_) return poll_.send(game(), protocol::target::outcome(view_.match->receipt));

    const bool has_pick = picked_ && view_.phase == Phase::picking;
    moves_at_last_poll_ = moves().size();
    poll_.send(game(),
               has_pick ? protocol::target::pick(index_of(*picked_)) : protocol::target::poll(true),
               game().online.seat_token);
}

void OnlineMatch::on_reply(const HttpReply& reply) {
    if (stage_ == Stage::closed || !poll_.accepts(reply)) return;
    if (asks_outcome_) return on_outcome(reply);

    const auto view = parse_reply(reply, protocol::parse_room_view);
    if (view && is_credible(*view)) return follow(*view);

    // Anything else may pass: the server survives a silence as long as this waits. A 401 alone is
    // no proof that the server has lost the seat, but it is worth asking after the match.
    if (has_status(reply, protocol::Status::not_allowed)) {
        picked_.reset(); // the server has picked in the meantime, and a plain poll tells what
        return;
    }
    if (has_status(reply, protocol::Status::unknown_token)) {
        doubts_seat_ = true;
        poll_.restart(); // with no pause, so that the next poll comes as soon as ever
    }
    if (!silence_) silence_ = 0;
}

/// The server's word on the match, after it has not known the seat. A server that holds the match
/// no more, having restarted, or that has cancelled it has ended it for good; one that still plays
/// it is asked about the seat again.
void OnlineMatch::on_outcome(const HttpReply& reply) {
    if (has_status(reply, protocol::Status::not_found)) return close_as_ended_by_server();
    const auto outcome = parse_reply(reply, protocol::parse_outcome);
    if (!outcome || outcome->phase < Phase::over) return;

    protocol::Match played = *view_.match;
    played.moves = moves();
    if (!is_possible(prospects_of(played, seat_), seat_, outcome->result)) return;
    view_.phase = outcome->phase;
    view_.result = outcome->result;
}

/// The same deal, the same moves as far as both sides have them, and none made in the player's
/// name.
bool OnlineMatch::is_credible(const protocol::RoomView& view) const {
    if (!view.match || view.hc != seat_) return false;
    protocol::Match known = *view_.match;
    known.moves = view.match->moves;
    if (known != *view.match) return false;

    const auto [ours, theirs] = std::ranges::mismatch(moves(), known.moves);
    if (theirs == known.moves.end()) return known.moves.size() >= view_.match->moves.size();
    return ours == moves().end() && theirs + 1 == known.moves.end() &&
           known.mover(moves().size()) != seat_;
}

void OnlineMatch::follow(const protocol::RoomView& view) {
    const bool was_cut_off = is_cut_off();
    silence_.reset();
    view_ = view;
    if (was_cut_off) note_in_save_file();

    const std::size_t on_server = view.match->moves.size();
    if (view.phase == Phase::playing && on_server < moves_at_last_poll_)
        report_move(game(), moves()[on_server]);
}

void OnlineMatch::count_silence() {
    if (++*silence_ == silence_worth_telling) note_in_save_file();
    if (*silence_ <= longest_silence) return;
    note_in_save_file();
    close_without_card({std::nullopt, words().cut_off});
}

bool OnlineMatch::is_cut_off() const {
    return silence_ >= silence_worth_telling;
}

std::optional<Move> OnlineMatch::opponent_move() {
    if (view_.match->moves.size() <= moves().size()) return std::nullopt;
    return view_.match->moves[moves().size()];
}

void OnlineMatch::on_decided(Owner) {
    note_in_save_file();
}

void OnlineMatch::on_alarm(int alarm) {
    if (stage_ != Stage::closed) MatchController::on_alarm(alarm);
}

void OnlineMatch::show_result(Owner winner) {
    stage_ = Stage::result;
    if (winner == Owner::opponent) return lose_card(game(), *this, std::nullopt);
    if (winner == Owner::player) {
        win_card(game(), *this, [this](CardNumber card) { pick(card); });
    } else {
        clear_table(game(), *this);
    }
    show_notice(game(),
                {winner, winner == Owner::player ? words().pick_card : words().awaiting_server});
}

void OnlineMatch::pick(CardNumber card) {
    picked_ = card;
    poll_.restart();
    show_notice(game(), {Owner::player, words().awaiting_server});
}

void OnlineMatch::close_when_over() {
    if (view_.phase < Phase::over) return;
    const std::optional<protocol::Result>& result = view_.result;
    // A match that was played to its end is first shown to its end.
    if (result && !result->forfeit && stage_ == Stage::board) return;

    if (!result) return close_as_ended_by_server();
    if (result->card) return close_with_card(*result);
    settle(game(), seat_, result);
    close_without_card({Owner::none, words().no_exchange});
}

void OnlineMatch::close_as_ended_by_server() {
    // A stake that stayed would be taken at the next start. The copy kept for the match's end
    // holds a claim instead, which the main menu settles once the server has said the same again.
    if (!settle(game(), seat_, std::nullopt)) game().save.store_decided();
    close_without_card({std::nullopt, words().ended_by_server});
}

void OnlineMatch::close_with_card(const protocol::Result& result) {
    stop_play();
    stage_ = Stage::closed;
    if (result.winner != seat_) {
        if (result.forfeit) lose_card(game(), *this, std::nullopt);
        return static_cast<LoseCardController*>(world().first(lose_card_controller))
            ->give_up(seat_, result);
    }

    const bool stored = settle(game(), seat_, result);
    if (!stored) {
        clear_table(game(), *this); // the claim stays, for the main menu to settle
    } else if (result.forfeit) {
        clear_table(game(), *this);
        world().create(mass_p(*result.card), single_card_place);
    } else {
        static_cast<WinCardController*>(world().first(win_card_controller))
            ->keep_only(number_of(*result.card));
    }
    if (stored) play_sound(game(), sound::earn);
    const Text& won = result.forfeit ? words().opponent_forfeited : words().card_won;
    show_notice(game(), {Owner::player, stored ? won : words().save_failed});
    world().create(obj_ok, ok_place);
}

void OnlineMatch::close_without_card(const ResultNotice& notice) {
    stop_play();
    stage_ = Stage::closed;
    show_plain_result(game(), *this, notice);
}

void OnlineMatch::on_draw(Canvas& canvas) const {
    if (stage_ == Stage::closed) return;
    if (view_.time_left > 0s) {
        canvas.text(as_clock(view_.time_left), clock_place,
                    {font_figures, Align::centre, card_size.w,
                     view_.time_left <= hurry_from ? color::warning : color::muted});
    }

    const bool other_is_away = view_.other_away && view_.phase == Phase::playing;
    if (!is_cut_off() && !other_is_away) return;
    const Rect ribbon = runtime().sprites.bounds(sprites().notice, warning_place);
    canvas.stretched(sprites().notice, ribbon);
    canvas.text(is_cut_off() ? words().reconnecting : words().opponent_away,
                ribbon.centre() - Point{0, fonts().medium.line_height / 2.0},
                {fonts().medium, Align::centre, warning_width});
}

} // namespace tessarim
