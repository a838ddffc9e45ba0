/*
 * Settles a lost match in two stages. take_lost_card draws from the deck cards that the opponent
 * holds on the board and removes the drawn one from the save file; lose_card then shows it, or
 * leaves the matter to the online controller.
 */
#include "match/lose_card.h"

#include "game/layout.h"
#include "lang/strings.h"
#include "match/captured.h"
#include "match/match_controller.h"
#include "match/result_screen.h"
#include "save/collection.h"

namespace tessarim {
namespace {

constexpr int frames_to_see_the_card = 180;

} // namespace

std::optional<CardNumber> take_lost_card(Context& game, SaveFile& file) {
    MatchGlobals& match = game.match;
    std::vector<DeckSlot> eligible;
    for (const DeckSlot slot : DeckSlot::all()) {
        // Each hit uses up a field: if the deck has two copies of a card and one was captured, one
        // slot is eligible, not two.
        if (match.set[slot] && claim_captured(match, Owner::opponent, index_of(*match.set[slot]))) {
            eligible.push_back(slot);
        }
    }
    if (eligible.empty()) return std::nullopt;

    const DeckSlot take_card = game.runtime.random.choose(eligible);
    // A random battle is dealt from the player's collection, so the copy is taken there. Otherwise
    // the deck slot itself is emptied.
    if (match.level_number == random_level_number) {
        take_from_collection(file, *match.set[take_card]);
    } else {
        file.guarded_write(take_card, std::nullopt);
    }
    return match.set[take_card];
}

void lose_card(Context& game, Instance& caller, std::optional<CardNumber> lost) {
    if (game.is_online()) {
        clear_table(game, caller);
        game.world().create(lose_card_controller, {1, 1});
    } else if (lost) {
        clear_table(game, caller);
        game.world().create(mass_p(index_of(*lost)), single_card_place);
        show_notice(game, {Owner::opponent, game.words.card_lost});
        // The caller has to answer this alarm; MatchController does so by creating the OK button.
        caller.set_alarm(MatchController::lost_card_alarm, frames_to_see_the_card);
    } else {
        show_plain_result(game, caller, {Owner::opponent, game.words.no_exchange});
    }
    game.match.take_c = Exchange::laid_out;
}

} // namespace tessarim
