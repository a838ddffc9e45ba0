/*
 * Works out which cards an online match can move between its two players, compares a server's
 * result with that, and writes the outcome to the save file. Two functions build the lists of
 * cards to win and to lose, and is_possible looks the result's card up in them. settle does not
 * repeat that check, so it belongs before the call. The controller for a lost match shows a blank
 * card until it is handed the result, which it then settles and shows.
 */
#include "online/settlement.h"

#include "game/layout.h"
#include "lang/strings.h"
#include "match/result_screen.h"
#include "save/collection.h"
#include "save/save_store.h"
#include "save/stakes.h"

namespace tessarim {
namespace {

/// With one card left in the hand and one field free, there is no other.
std::optional<Move> only_move(const protocol::Match& match) {
    // The inner loop's condition tests the card too, so an empty hand slot is passed over.
    const Position position = present_position(match, match.to_move());
    for (const std::optional<CardIndex> card : position.player_hand) {
        for (int field = Field::first; card && field <= Field::last; ++field) {
            if (position.board.is_free(Field(field))) return Move{*card, Field(field)};
        }
    }
    return std::nullopt;
}

bool holds(const std::vector<CardNumber>& cards, CardIndex card) {
    return std::ranges::find(cards, number_of(card)) != cards.end();
}

} // namespace

Prospects prospects_of(protocol::Match match, protocol::Role seat) {
    Prospects prospects{{number_of(match.stakes[other(seat)])}, {number_of(match.stakes[seat])}};
    if (match.moves.size() + 1 == Field::count && match.to_move() != seat) {
        // The match came in by value, so the assumed move stays in this copy.
        if (const auto last = only_move(match)) match.moves.push_back(*last);
    }
    const std::optional<protocol::Role> winner =
        match.is_played_out() ? leader(match) : std::nullopt;
    if (!winner) return prospects;
    std::vector<CardNumber>& cards = *winner == seat ? prospects.may_win : prospects.may_lose;
    for (const CardIndex card : captured_by(match, *winner)) {
        // A captured card may be listed already: with 12 in the list and 12 and 30 captured, the
        // list becomes 12, 30.
        if (!holds(cards, card)) cards.push_back(number_of(card));
    }
    return prospects;
}

Prospects any_card_of(const protocol::Match& match, protocol::Role seat) {
    Prospects prospects;
    // Each slot is read without a test, so both decks have to be complete.
    for (const std::optional<CardNumber> card : match.decks[other(seat)]) {
        prospects.may_win.push_back(*card);
    }
    for (const std::optional<CardNumber> card : match.decks[seat]) {
        prospects.may_lose.push_back(*card);
    }
    return prospects;
}

bool is_possible(const std::optional<Prospects>& prospects, protocol::Role seat,
                 const std::optional<protocol::Result>& result) {
    if (!prospects || !result || !result->card) return true;
    if (!result->winner) return false;
    return holds(*result->winner == seat ? prospects->may_win : prospects->may_lose, *result->card);
}

bool settle(Context& game, protocol::Role seat, const std::optional<protocol::Result>& result) {
    return edit_save(game, [&](SaveFile& file) {
        clear_stake(file);
        write_claim(file, std::nullopt);
        // Leaving here ends only the edit's function, after the note is cleared, so a result
        // without a card closes the match too.
        if (!result || !result->card) return;

        const CardNumber card = number_of(*result->card);
        if (result->winner == seat) {
            file.guarded_update(entry::count(card), +1);
        } else {
            take_from_deck(file, card);
        }
    });
}

void LoseCardController::on_create() {
    world().create(obj_blank_card, single_card_place);
    show_notice(game(), {Owner::opponent, words().opponent_picks});
}

void LoseCardController::give_up(protocol::Role seat, const protocol::Result& result) {
    // The claim stays open, and the main menu settles it once the file can be written.
    if (!settle(game(), seat, result)) {
        show_notice(game(), {Owner::opponent, words().save_failed});
    } else {
        world().destroy(obj_blank_card);
        // The result has to name a card, because value() throws without one.
        world().create(mass_p(result.card.value()), single_card_place);
        show_notice(game(),
                    {Owner::opponent, result.forfeit ? words().you_forfeited : words().card_lost});
    }
    world().create(obj_ok, ok_place);
}

} // namespace tessarim
