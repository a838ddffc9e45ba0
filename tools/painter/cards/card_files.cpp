/*
 * Queues one job for each card, which paints the faces for both owners at the density of each art
 * set.
 */
#include "painter/cards/card_files.h"

#include "painter/cards/classic_card.h"
#include "painter/cards/mosaic_card.h"
#include "painter/cards/subjects.h"

namespace tessarim::painter {
namespace {

void save_faces(const Studio& studio, CardNumber card) {
    // Built once ahead of the loop, since the tiles do not depend on the owner.
    const Canvas subject = mosaic_subject(studio.fonts(), card);
    for (const Owner owner : {Owner::red, Owner::blue}) {
        // Red is 0 and blue is 1, so a card with the value 12 gives 12_0.png and 12_1.png.
        const std::string file =
            std::to_string(card.value()) + "_" + std::to_string(static_cast<int>(owner)) + ".png";

        Canvas hd(card_size, hd_set.density);
        paint_mosaic_card(hd, studio.fonts(), card, owner, subject);
        studio.save(hd, hd_set, file);

        Canvas classic(card_size, classic_set.density);
        paint_classic_card(classic, studio.fonts(), card, owner);
        studio.save(classic, classic_set, file);
    }
}

} // namespace

void add_card_jobs(std::vector<Job>& jobs) {
    for (const CardNumber card : CardNumber::all()) {
        // The job outlives this turn of the loop, so it holds its own copy of the card.
        jobs.emplace_back([card](const Studio& studio) { save_faces(studio, card); });
    }
}

} // namespace tessarim::painter
