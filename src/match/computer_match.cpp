/*
 * Plays one match against the computer and books its outcome. on_create picks the strength and
 * writes the stake down before the first move, and opponent_move spreads the search over frames.
 * When the board is full, on_decided edits the save and leaves its findings in win_c, take_c,
 * earnings_, lost_ and decision_stored_, from which show_result later chooses the screen.
 */
#include "match/computer_match.h"

#include "game/layout.h"
#include "game/sounds.h"
#include "lang/strings.h"
#include "match/difficulty.h"
#include "match/lose_card.h"
#include "match/win_card.h"
#include "match/winnings.h"
#include "save/levels.h"
#include "save/save_store.h"
#include "save/stakes.h"

namespace tessarim {
namespace {

struct Adversary {
    Strength strength;
    Sprite portrait;
    std::string title;
};

/// A random battle is hosted by the rival whose cards are most like those dealt.
Rival rival_for(const Table<HandSlot, HandEntry>& hand) {
    int sum = 0;
    for (const HandEntry entry : hand) sum += level_of(number_of(*entry.in_hand())).value();
    // The average card level, rounded down, is the rival's number: levels 3, 3, 4, 4 and 5 add up
    // to 19, which gives rival 3. Every entry is dereferenced above, so the hand must still be
    // complete.
    return Rival(sum / HandSlot::last);
}

Adversary adversary_of(Context& game) {
    const int level_number = game.match.level_number;
    if (level_number == random_level_number) {
        return {random_battle_strength, game.sprites.rivals[rival_for(game.match.comp_c)].small,
                game.words.word_random};
    }
    if (level_number == challenge_level_number) {
        const ChallengeStep step = challenge_step(game.save.open());
        return {strength_of(step), game.sprites.nocterra, numbered(game.words.step, step.value())};
    }
    const Level level(level_number);
    return {strength_of(level), game.sprites.rivals[rival_of(level)].small,
            numbered(game.words.level, level_number)};
}

} // namespace

void ComputerMatch::on_create() {
    Random& random = runtime().random;
    const Adversary adversary = adversary_of(game());
    strength_ = adversary.strength;
    begin({.field_el = draw_elements([&](int low, int high) { return random.roll(low, high); }),
           .begins = random.chance(50) ? Owner::player : Owner::opponent,
           .opponent_portrait = adversary.portrait,
           .title = game().in_training() ? words().word_training : adversary.title});
    // Without the stake and the copy for its end on record, the match could cost or win nothing.
    if (risks_a_card() && !write_down_stake()) call_off();
}

void ComputerMatch::call_off() {
    // begin has already set game_begin, so play is stopped before the room changes.
    stop_play();
    game().go_to(match().level_number == random_level_number ? room::menu : room::levels);
}

bool ComputerMatch::risks_a_card() const {
    return !game().in_training() && match().level_number != challenge_level_number;
}

bool ComputerMatch::write_down_stake() {
    // The card at stake is drawn from the player's deck. The drawn entry is dereferenced, so no
    // slot of the deck may be empty.
    const Stake stake{
        match().level_number == random_level_number ? Stake::Mode::random : Stake::Mode::level,
        *runtime().random.choose(match().set.entries)};
    return stake_in_save(game(), clear_stake, [&](SaveFile& file) { write_stake(file, stake); });
}

std::optional<Move> ComputerMatch::opponent_move() {
    // One search object serves a whole turn and keeps its progress between frames. It is dropped
    // with the move, so that the next turn starts from the new board.
    if (!computer_) computer_.emplace(position_now(), strength_, runtime().random);
    const std::optional<Move> move = computer_->think();
    if (move) computer_.reset();
    return move;
}

void ComputerMatch::on_decided(Owner winner) {
    // Training leaves decision_stored_ at its initial true and both exchanges unset, which leads
    // show_result to its last branch.
    if (game().in_training()) return;
    if (winner == Owner::player) match().win_c = Exchange::due;
    if (winner == Owner::opponent && risks_a_card()) match().take_c = Exchange::due;

    // Clearing the stake and booking the win or loss share one edit, so one flag tells about both.
    // After a draw only the stake is cleared.
    decision_stored_ = edit_save(game(), [&](SaveFile& file) {
        clear_stake(file);
        if (match().win_c == Exchange::due) earnings_ = record_win(game(), file);
        if (match().take_c == Exchange::due) lost_ = take_lost_card(game(), file);
    });
    if (decision_stored_) return;
    // The match was played to its end and costs no card. The copy holds all of a draw's result,
    // and nothing of what a win or a loss brings.
    const bool exchanges = match().win_c == Exchange::due || match().take_c == Exchange::due;
    // store_decided stands first so that it runs after a win or a loss too. For those the flag
    // still ends up false, and the player is told that saving failed.
    decision_stored_ = game().save.store_decided() && !exchanges;
    match().win_c = match().take_c = Exchange::none;
}

void ComputerMatch::show_result(Owner winner) {
    if (!decision_stored_) {
        show_plain_result(game(), *this, {winner, words().save_failed});
    } else if (match().win_c == Exchange::due) {
        win_card(game(), *this, [this](CardNumber card) { take(card); });
        show_notice(game(), {winner, words().pick_card, earnings_});
    } else if (match().take_c == Exchange::due) {
        lose_card(game(), *this, lost_);
    } else {
        show_plain_result(
            game(), *this,
            {winner, game().in_training() ? words().training_result : words().no_exchange});
    }
}

void ComputerMatch::take(CardNumber card) {
    // For a challenge step the reward was dealt with by record_win, so only its outcome is read
    // here. In other matches the picked card is added to the save now.
    const bool stored = match().level_number == challenge_level_number
                            ? earnings_.reward_saved
                            : edit_save(game(), [&](SaveFile& file) {
                                  file.guarded_update(entry::count(card), +1);
                              });
    if (stored) play_sound(game(), sound::earn);
    show_notice(game(),
                {Owner::player, stored ? words().card_won : words().save_failed, earnings_});
    world().create(obj_ok, ok_place);
}

} // namespace tessarim
