/*
 * Keeps each match in two stages: a live referee under its receipt and, once `sweep` finds that
 * stale, its outcome alone. `outcome` looks in both, so a receipt stays good across the change.
 * `filings_` holds the order in which outcomes were filed, and the limits on age and number both
 * drop from its front, so it and `kept_` must change together.
 */
#include "server/matches.h"

#include "server/refusal.h"

namespace tessarim::server {
namespace {

/// Long enough for a game that is played only at weekends.
constexpr std::chrono::days outcome_kept_for{7};

protocol::Match deal(const PerRole<Deck>& decks, Dice& dice) {
    protocol::Match match;
    match.receipt = random_token<Receipt>();
    match.decks = decks;
    // With seeded dice the order of the rolls decides the match: the elements, who begins, then
    // the host's stake before the client's. Moving one changes what a seed gives.
    match.field_el = draw_elements([&](int least, int most) { return dice.roll(least, most); });
    match.begins = dice.roll(0, 1) == 0 ? Role::host : Role::client;
    for (const Role seat : {Role::host, Role::client}) {
        const DeckSlot slot(dice.roll(DeckSlot::first, DeckSlot::last));
        match.stakes[seat] = index_of(decks[seat][slot].value());
    }
    return match;
}

} // namespace

std::shared_ptr<Referee> Matches::start(const PerRole<Deck>& decks, PerRole<Time> heard, Time now) {
    const auto referee = std::make_shared<Referee>(deal(decks, dice_), heard, now);
    return live_[referee->match().receipt] = referee;
}

protocol::Outcome Matches::outcome(const Receipt& receipt, Time now) {
    if (const auto live = live_.find(receipt); live != live_.end()) {
        // Applies a time limit that has run out since the last sweep, so the answer does not
        // depend on when that was.
        live->second->advance(now);
        return live->second->outcome();
    }
    const auto kept = kept_.find(receipt);
    require(kept != kept_.end(), Status::not_found);
    return kept->second;
}

void Matches::sweep(Time now) {
    for (auto entry = live_.begin(); entry != live_.end();) {
        Referee& referee = *entry->second;
        referee.advance(now);
        if (referee.is_stale(now)) {
            // Has to come before the erasing, since `referee` may die with its entry.
            file(referee, now);
            entry = live_.erase(entry);
        } else {
            ++entry;
        }
    }
    while (!filings_.empty() && now - filings_.front().filed > outcome_kept_for) forget_oldest();
}

void Matches::file(const Referee& referee, Time now) {
    kept_[referee.match().receipt] = referee.outcome();
    filings_.push_back({referee.match().receipt, now});
    // Each filing adds one, so dropping one is enough to stay within the limit.
    if (filings_.size() > limits_.kept_outcomes) forget_oldest();
}

void Matches::forget_oldest() {
    kept_.erase(filings_.front().receipt);
    filings_.pop_front();
}

} // namespace tessarim::server
