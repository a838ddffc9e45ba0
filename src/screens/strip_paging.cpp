/*
 * Works out where cards stand on a strip of five-card pages and slides the strip to the chosen
 * page. Positions are first laid out for page one. The slide then moves backs and stored positions
 * by the same distance, so the two stay aligned.
 */
#include "screens/strip_paging.h"

#include "cards/deck_slots.h"
#include "game/layout.h"

namespace tessarim {
namespace {

constexpr int cards_per_page = 5;
constexpr double faded_alpha = 0.4;

double x_on_its_page(CardNumber card) {
    return 200 + 180 * (card.offset() % cards_per_page);
}

} // namespace

std::array<CardNumber, 5> cards_of_strip_page(int page) {
    std::array<CardNumber, cards_per_page> cards;
    for (int place = 0; place < cards_per_page; ++place) {
        // Page 1 gives cards 1 to 5, page 28 gives 136 to 140.
        cards[place] = CardNumber(cards_per_page * (page - 1) + place + 1);
    }
    return cards;
}

// For offset 7 this is 200 + 180 * 2 + 1090 = 1650; sliding to page 2 brings it to 560.
double first_page_x(CardNumber card) {
    return x_on_its_page(card) + strip_page_width * (card.offset() / cards_per_page);
}

void move_screen_to_cards(Context& game) {
    const int pages = game.pages.xcount_cards - 1;
    for (Instance* back : game.world().all(obj_back)) back->position.x -= strip_page_width * pages;
    game.world().first(obj_progress_line)->position.x += strip_indicator_pitch * pages;
    for (double& x : game.cards.x) x -= strip_page_width * pages;
}

void set_cards_to_board(Context& game) {
    for (const CardNumber card : cards_of_strip_page(game.pages.xcount_cards)) {
        const ObjectId object = mass(index_of(card));
        game.world().create(object, {x_on_its_page(card), strip_y});
        // This reaches each instance of the object, not just the one created above.
        for (Instance* copy : game.world().all(object)) {
            copy->depth = depth_of::faded_cards;
            copy->alpha = faded_alpha;
        }
    }
}

void deact_cards_region(Context& game, const Instance& caller) {
    game.world().deactivate_outside(logical_screen, caller);
}

} // namespace tessarim
