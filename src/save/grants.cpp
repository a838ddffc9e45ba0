/*
 * Pays rewards into an open save file and the running game together. Marl goes through grant_marl,
 * which moves the saved balance and the wallet; cards go through grant_drawn_card, which rolls a
 * level, then a card of that level, and counts it. The caller opens the file before and closes it
 * after, since nothing here writes to the disk.
 */
#include "save/grants.h"

#include <algorithm>
#include <span>

#include "game/sounds.h"

namespace tessarim {
namespace {

struct Odds {
    int highest_roll;
    int card_level;
};

constexpr Odds odds_of_buy_2[] = {{20, 2}, {40, 3}, {55, 4}, {70, 5},  {80, 6},
                                  {90, 7}, {95, 8}, {97, 9}, {99, 10}, {100, 11}};
constexpr Odds odds_of_buy_4[] = {{25, 6},  {45, 7},  {60, 8},  {75, 9},
                                  {85, 10}, {95, 11}, {100, 12}};

// Repeats weigh the choice: 200 stands six times, 1000 once.
constexpr int bonuses[] = {200, 200, 200, 200, 200, 200, 300, 300, 300, 400,
                           400, 500, 500, 600, 600, 700, 800, 900, 1000};

/// A saved balance that fails its guard is not believed: the next purchase would sign it.
int grant_marl(Context& game, SaveFile& file, int amount) {
    const SaveFile::Update update = file.guarded_update(entry::balance(), amount);
    // The file's balance wins over the wallet's. When the update is refused, the wallet alone
    // grows, up to the cap.
    game.wallet.money = update.written
                            ? update.value
                            : std::min(game.wallet.money + amount, SaveFile::largest_number);
    play_sound(game, sound::earn);
    return amount;
}

CardNumber grant_drawn_card(Context& game, SaveFile& file, Draw draw) {
    Random& random = game.runtime.random;
    const CardLevel level = card_level_of_roll(draw, random.roll(1, 100));
    const CardNumber card = card_of_level(level, random.roll(1, cards_per_level));
    file.guarded_update(entry::count(card), +1);
    return card;
}

} // namespace

int buy_1(Context& game, SaveFile& file) {
    return grant_marl(game, file, 500);
}

int buy_3(Context& game, SaveFile& file) {
    return grant_marl(game, file, 5000);
}

CardNumber buy_2(Context& game, SaveFile& file) {
    const CardNumber card = grant_drawn_card(game, file, Draw::buy_2);
    game.wallet.up_money = grant_marl(game, file, game.runtime.random.choose(bonuses));
    return card;
}

std::vector<CardNumber> buy_4(Context& game, SaveFile& file) {
    std::vector<CardNumber> cards(5);
    for (CardNumber& card : cards) card = grant_drawn_card(game, file, Draw::buy_4);
    play_sound(game, sound::earn);
    return cards;
}

CardLevel card_level_of_roll(Draw draw, int roll) {
    // Takes the first row whose highest_roll is not below the roll: for Draw::buy_2, 40 gives
    // level 3 and 41 gives level 4. The rows must therefore rise, and a roll above 100 has no row.
    const auto odds = draw == Draw::buy_2 ? std::span<const Odds>(odds_of_buy_2) : odds_of_buy_4;
    return CardLevel(std::ranges::lower_bound(odds, roll, {}, &Odds::highest_roll)->card_level);
}

} // namespace tessarim
