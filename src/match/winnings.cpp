/*
 * Books a won match in the save file and returns what the result screen should announce. The level
 * number picks the path: a random match only pays, a challenge step moves the ladder on, and any
 * other level counts once.
 */
#include "match/winnings.h"

#include "match/deals.h"
#include "save/grants.h"
#include "save/levels.h"

namespace tessarim {
namespace {

constexpr int steps_per_draw = 10;

void owe(SaveFile& file, Draw draw, Earnings& earnings) {
    // If the count cannot be raised, the entry is set to a single owed draw instead.
    if (!file.guarded_update(entry::owed(draw), +1).written)
        file.guarded_write(entry::owed(draw), 1);
    earnings.draw = true;
}

Earnings record_level(Context& game, SaveFile& file, Level level) {
    // A level won again brings nothing.
    if (is_cleared(file, level)) return {};
    file.guarded_write(entry::level(level), 1);

    Earnings earnings{buy_1(game, file)};
    if (level.value() % levels_per_rival == 0) owe(file, Draw::buy_2, earnings);
    if (level.value() == Level::last) earnings.marl += buy_3(game, file);
    return earnings;
}

Earnings record_step(Context& game, SaveFile& file) {
    const ChallengeStep step = challenge_step(file);
    const int won = step.value();
    // The entry holds the step to play next, so the step won is read before this write.
    file.guarded_write(entry::challenge(), won + 1);

    Earnings earnings;
    earnings.reward_saved = file.guarded_update(entry::count(reward_card(step)), +1).written;
    // Steps 10, 20 and so on owe a draw.
    if (won % steps_per_draw == 0) owe(file, Draw::buy_4, earnings);
    if (won + 1 == ladder_finished.value()) earnings.marl = buy_3(game, file);
    return earnings;
}

} // namespace

Earnings record_win(Context& game, SaveFile& file) {
    switch (game.match.level_number) {
        case random_level_number: return {buy_1(game, file)};
        case challenge_level_number: return record_step(game, file);
        default: return record_level(game, file, Level(game.match.level_number));
    }
}

} // namespace tessarim
