#include "match/deals.h"

#include <algorithm>
#include <numeric>

#include "rules/catalogue.h"

namespace tessarim {
namespace {

/// The cards above this are the ladder's rewards, which only Nocterra plays.
constexpr CardNumber last_common_card{120};

CardNumber take_any_copy(Copies& owned, Random& random) {
    int copy = random.roll(1, std::accumulate(owned.begin(), owned.end(), 0));
    CardNumber card;
    while ((copy -= owned[card]) > 0) card = CardNumber(card.value() + 1);
    --owned[card];
    return card;
}

/// Every reward card has a common card of the same sum, so there always is one.
CardIndex draw_like(CardNumber card, Random& random) {
    const auto sum_of = [](CardNumber of) { return catalogue.sides(index_of(of)).sum(); };
    std::vector<CardIndex> alike;
    for (const CardNumber other : CardNumber::all()) {
        if (other <= last_common_card && std::abs(sum_of(other) - sum_of(card)) <= 1) {
            alike.push_back(index_of(other));
        }
    }
    return random.choose(alike);
}

/// A card of the first step, moved up the ladder: two steps share a card level, the second with
/// the next card.
CardNumber on_step(ChallengeStep step, int card_of_first_step) {
    return CardNumber(card_of_first_step + cards_per_level * (step.offset() / 2) +
                      step.offset() % 2);
}

} // namespace

Deck draw_deck(CardLevel level, Random& random) {
    std::array<int, cards_per_level> order{};
    std::iota(order.begin(), order.end(), 1);
    random.shuffle(order);

    Deck deck;
    for (const DeckSlot slot : DeckSlot::all())
        deck[slot] = card_of_level(level, order[slot.offset()]);
    return deck;
}

Deal deal_level(Level level, const Deck& deck, Random& random) {
    return {deck, hand_of(draw_deck(CardLevel(rival_of(level).value()), random)), level.value()};
}

std::optional<Deal> deal_random_battle(Copies owned, Random& random) {
    constexpr int most_copies_counted = 1'000'000; // keeps their sum within an int
    for (int& copies : owned) copies = std::min(copies, most_copies_counted);
    if (std::accumulate(owned.begin(), owned.end(), 0) < DeckSlot::last) return std::nullopt;

    Deal deal{{}, {}, random_level_number};
    for (const DeckSlot slot : DeckSlot::all()) {
        deal.set[slot] = take_any_copy(owned, random);
        deal.comp_c[HandSlot(slot.value())] = draw_like(*deal.set[slot], random);
    }
    return deal;
}

Deck lent_deck(ChallengeStep step) {
    return {{on_step(step, 10), on_step(step, 12), on_step(step, 14), on_step(step, 16),
             on_step(step, 18)}};
}

CardNumber reward_card(ChallengeStep step) {
    return CardNumber(last_common_card.value() + step.value());
}

Deal deal_challenge(ChallengeStep step, Random& random) {
    const Deck nocterra{{on_step(step, 21), on_step(step, random.choose(std::array{23, 25})),
                         reward_card(step), on_step(step, 27), on_step(step, 29)}};
    return {lent_deck(step), hand_of(nocterra), challenge_level_number};
}

void start_match(Context& game, const Deal& deal) {
    game.match = {};
    for (const HandSlot slot : HandSlot::all()) {
        if (deal.comp_c[slot]) game.match.comp_c[slot] = *deal.comp_c[slot];
    }
    game.match.set = deal.set;
    game.match.level_number = deal.level_number;
    game.go_to(room::game);
}

} // namespace tessarim
