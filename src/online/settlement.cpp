#include "online/settlement.h"

#include "game/layout.h"
#include "lang/strings.h"
#include "match/result_screen.h"
#include "save/collection.h"
#include "save/save_store.h"
#include "save/stakes.h"

namespace tessarim {

bool settle(Context& game, protocol::Role seat, const std::optional<protocol::Result>& result) {
    return edit_save(game, [&](SaveFile& file) {
        clear_stake(file);
        write_claim(file, std::nullopt);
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
        world().create(mass_p(result.card.value()), single_card_place);
        show_notice(game(),
                    {Owner::opponent, result.forfeit ? words().you_forfeited : words().card_lost});
    }
    world().create(obj_ok, ok_place);
}

} // namespace tessarim
