/*
 * Checks the play itself: that the screen follows the rules, that the computer chooses well, and
 * that deals are made up as intended. The match test keeps its own `Position`, works out from the
 * game's board which move was made, applies it by the rules and compares the result with the
 * objects, marks and sounds of the game. The computer player is tested without a game, on random
 * positions and against a plain search that tries all moves. The deal tests call the dealing
 * functions directly with a fixed seed.
 */
#include <gmock/gmock.h>

#include <algorithm>
#include <set>

#include "game/layout.h"
#include "game/sounds.h"
#include "match/deals.h"
#include "match/difficulty.h"
#include "rules/catalogue.h"
#include "support/player.h"

namespace tessarim {
namespace {

using test::deck_of;

/// The +1 or -1 drawn on a field, or 0 if it shows neither.
int mark_shown(const test::Player& player, Field field) {
    const SpriteBank& bank = player.game().runtime.sprites;
    const Sprites& sprites = player.game().sprites;
    const Rect area = Rect::at(field_point(field), card_size);
    for (const auto& item : player.driver().picture().items) {
        const auto* drawn = std::get_if<DrawnImage>(&item);
        // A mark belongs to the field if its corner lies within the card's area, so marks on other
        // fields are passed over.
        if (!drawn || !area.contains(drawn->bounds.corner())) continue;
        if (drawn->image == bank.image(sprites.mark_plus)) return +1;
        if (drawn->image == bank.image(sprites.mark_minus)) return -1;
    }
    return 0;
}

/// The card objects, the scores and the marks must say what the board says.
void expect_screen_to_agree(const test::Player& player, const Position& expected) {
    const MatchGlobals& match = player.match();
    // Stops this function at the first difference, since the checks on single fields below would
    // only repeat it.
    ASSERT_EQ(match.position.board, expected.board);
    EXPECT_EQ(match.position.side, expected.side);
    EXPECT_EQ(match.position.score(Owner::player), expected.score(Owner::player));
    EXPECT_EQ(match.position.score(Owner::opponent), expected.score(Owner::opponent));
    EXPECT_TRUE(player.sees(elements_controller));

    for (const Field field : Field::all()) {
        std::vector<std::string> cards;
        for (const Instance* instance : player.game().world().all_at(field_point(field))) {
            // Other objects can share the field's place, such as the one that shows a flip. Member
            // 0 is not counted as a card.
            if (instance->object().member != 0) cards.push_back(instance->object().name());
        }
        if (match.position.board.is_free(field)) {
            EXPECT_THAT(cards, testing::IsEmpty());
            continue;
        }
        const CardIndex card = match.position.board.field_card[field];
        const bool is_blue = match.position.board.field[field] == Owner::player;
        // Exactly one card object may lie on a taken field, and its kind tells who holds it. After
        // a capture this fails if the old object is still there or the new one is missing.
        EXPECT_THAT(cards, testing::ElementsAre((is_blue ? mass_p(card) : mass(card)).name()));
        EXPECT_EQ(mark_shown(player, field),
                  element_step(catalogue.card_el[card], match.position.board.field_el[field]));
    }
}

void expect_effects(test::Player& player, const Placement& placed) {
    std::vector<Sound> sounds;
    if (placed.bonus != Bonus::none) sounds.push_back(sound::set_card_bonus);
    // A bonus that explains the whole beet sounds alone. A basic beet adds its own sound, after
    // the bonus if there is one, and a move with neither gives just the plain sound.
    if (placed.beet() != Beet::bonus)
        sounds.push_back(placed.beet() == Beet::basic ? sound::set_card_beet : sound::set_card);
    std::vector<Sound> heard = player.driver().take_sounds();
    // Left out of the comparison, since the placement does not say whether it is heard.
    std::erase(heard, sound::earn);
    EXPECT_EQ(heard, sounds);

    EXPECT_EQ(player.sees(obj_plus), placed.bonus == Bonus::plus);
    EXPECT_EQ(player.sees(obj_same), placed.bonus == Bonus::same);
    for (const auto& [field, side] : placed.flips()) {
        // Flips from the left or right use one animation and the others the vertical one.
        const bool is_beside = side == Side::left || side == Side::right;
        EXPECT_EQ(player.game().world().all_at(field_point(field)).at(0)->object(),
                  is_beside ? obj_back_change : obj_back_changev);
    }
}

TEST(Match, BoardScoresAndCardsAgreeAfterEveryMove) {
    std::set<std::pair<Owner, Bonus>> seen;
    // Until both sides have met Plus, Same and neither.
    for (int seed = 1; seed <= 20 || seen.size() < 6; ++seed) {
        ASSERT_LT(seed, 300);
        SCOPED_TRACE(seed);
        test::Player player;
        player.options.seed = seed;
        player.save.set(entry::level(Level(25)), 1);
        player.save.set_deck({42, 42, 43, 47, 50});
        player.start();
        player.start_level(Level(25));
        EXPECT_EQ(player.match().position.score(Owner::player), 5);

        for (Position position = player.position(); !position.board.is_full();) {
            if (player.has_turn()) {
                player.wait(60);
                player.play(player.best_move());
            }
            // Covers both sides: the move just played and the one that the computer makes in its
            // own time.
            player.wait_until([&] { return player.match().position.board != position.board; });

            Field field;
            // One move fills exactly one field, and captures change the holder but not whether a
            // field is free. So the first field that differs in this is the one just played.
            while (position.board.is_free(field) == player.match().position.board.is_free(field))
                field = Field(field.value() + 1);
            const Move move{player.match().position.board.field_card[field], field};
            ASSERT_TRUE(position.allows(move));
            const Placement placed = place(position.board, position.side, move.card, move.field);
            seen.insert({position.side, placed.bonus});

            // The next position is worked out before the exchange, which then hands back the old
            // one, whose side made the move.
            const Owner mover = std::exchange(position, position.after(move)).side;
            EXPECT_TRUE(player.match().field_control[field] == mover || position.board.is_full());
            expect_screen_to_agree(player, position);
            expect_effects(player, placed);
        }
    }
}

TEST(Match, TheComputersCardTravelsFromItsHandAfterAPause) {
    test::Player player;
    player.save.set_deck({1, 2, 3, 4, 5});
    player.start();
    player.start_level(Level(1));
    player.wait_until([&] { return player.has_turn(); });
    player.play(player.worst_move());

    const auto red_places = [&] {
        std::vector<Point> places;
        for (const Instance* card : player.game().world().all()) {
            if (card->object().family == obj_c_c.family) places.push_back(card->position);
        }
        return places;
    };
    const std::vector<Point> before = red_places();
    const Board board = player.match().position.board;
    player.wait(30);
    // For 30 frames after the player's move no red card may stir: this is the pause.
    EXPECT_EQ(red_places(), before);

    int frames_on_the_way = 0;
    for (; player.match().position.board == board; player.wait()) {
        const std::vector<Point> now = red_places();
        // The card stays an object on its way, so none may vanish before the board takes it.
        ASSERT_EQ(now.size(), before.size());
        frames_on_the_way += now != before;
    }
    // A card that jumped to its field would be seen away from its hand for hardly a frame.
    EXPECT_GT(frames_on_the_way, 10);
}

// The value of a position for the side to move: its lead after `depth` more moves with best play
// on both sides. A result one move further on is the rival's, hence the change of sign. Nothing is
// cut off, so the value does not depend on the order of moves.
int plain_minimax(const Position& position, int depth) {
    if (depth == 0 || position.board.is_full())
        return position.score(position.side) - position.score(rival_of(position.side));
    // Each side starts with five points, so no lead can be worse than this.
    int best = -10;
    for (const auto& card : position.hand(position.side)) {
        for (const Field field : Field::all()) {
            if (card && position.board.is_free(field))
                best = std::max(best, -plain_minimax(position.after({*card, field}), depth - 1));
        }
    }
    return best;
}

Move choice_of(ComputerPlayer player) {
    for (;;) {
        // `think` may return without a move while it is still searching, so it is called until
        // there is one.
        if (const auto move = player.think()) return *move;
    }
}

Position random_position(int moves, Random& random) {
    Position position{
        {}, hand_of(draw_deck(CardLevel(5), random)), hand_of(draw_deck(CardLevel(5), random))};
    position.board.field_el =
        draw_elements([&](int low, int high) { return random.roll(low, high); });
    while (moves-- > 0) position = position.after(choice_of({position, {1, 100}, random}));
    return position;
}

TEST(ComputerPlayer, ChoosesAsWellAsAnExhaustiveSearch) {
    Random random(3);
    for (int trial = 0; trial < 120; ++trial) {
        const int depth = 1 + trial % 6;
        // From depth 4 on at least four fields are already filled, which keeps the plain search
        // small enough to run.
        const Position position = random_position(random.roll(depth < 4 ? 1 : 4, 8), random);
        const Move move = choice_of({position, {depth, 0}, random});
        // Compares values and not moves, since several moves can be equally good.
        EXPECT_EQ(-plain_minimax(position.after(move), depth - 1), plain_minimax(position, depth))
            << "trial " << trial;
    }
}

/// The one that looks least far ahead and, of those, is most often careless.
Strength weakest_computer() {
    std::vector<Strength> all{random_battle_strength};
    for (const Level level : Level::all()) all.push_back(strength_of(level));
    for (const ChallengeStep step : ChallengeStep::all()) {
        // The finished ladder has no opponent whose strength could be asked for.
        if (step != ladder_finished) all.push_back(strength_of(step));
    }
    return *std::ranges::max_element(all, {}, [](Strength strength) {
        // Depth is negated so that the smallest wins: depth 1 with 30 percent beats depth 2 with
        // 90, and at equal depth the higher percentage wins.
        return std::pair(-strength.depth, strength.careless_percent);
    });
}

TEST(ComputerPlayer, EvenTheWeakestMostlyTakesACapture) {
    Random random(4);
    const Strength weakest = weakest_computer();
    int chances = 0;
    int taken = 0;
    while (chances < 1000) {
        const Position position = random_position(random.roll(1, 8), random);
        // Depth 0 is the lead as it stands and depth 1 the best after one move. If they are equal
        // no move captures anything, and the position is no chance to count.
        if (plain_minimax(position, 1) == plain_minimax(position, 0)) continue;
        ++chances;
        taken += position.after(choice_of({position, weakest, random})).score(position.side) >
                 position.score(position.side);
    }
    EXPECT_GT(taken, 600) << weakest.depth << ", " << weakest.careless_percent << " % careless";
}

TEST(Deals, AChallengeStepFixesBothHandsButForOneCard) {
    const struct {
        int step;
        std::vector<int> nocterra; ///< with the lower of its two second cards
        std::vector<int> lent;
    } cases[] = {
        {1, {21, 23, 121, 27, 29}, {10, 12, 14, 16, 18}},
        {2, {22, 24, 122, 28, 30}, {11, 13, 15, 17, 19}},
        {3, {31, 33, 123, 37, 39}, {20, 22, 24, 26, 28}},
        {20, {112, 114, 140, 118, 120}, {101, 103, 105, 107, 109}},
    };
    Random random(1);
    for (const auto& [step, nocterra, lent] : cases) {
        std::set<int> second_cards;
        for (int round = 0; round < 20; ++round) {
            Deal deal = deal_challenge(ChallengeStep(step), random);
            const Hand expected = hand_of(deck_of(nocterra));
            // Takes the dealt second card out for the set and puts the expected one in its place,
            // so that the comparison below judges the other four.
            second_cards.insert(
                number_of(*std::exchange(deal.comp_c[HandSlot(2)], expected[HandSlot(2)])).value());
            EXPECT_EQ(deal.comp_c, expected);
            EXPECT_EQ(deal.set, deck_of(lent));
        }
        // Both possible cards must turn up within the 20 rounds: 23 and 25 for step 1.
        EXPECT_EQ(second_cards, (std::set{nocterra[1], nocterra[1] + 2}));
    }
}

TEST(Deals, ARandomBattleDrawsOwnedCopiesAgainstTheirLike) {
    Random random(1);
    for (const CardNumber card : CardNumber::all()) {
        Copies owned;
        owned[CardNumber(9)] = 3;
        owned[card] += 1;
        // Three copies of card 9 and one more make four, one short of a hand, so there is no deal.
        EXPECT_FALSE(deal_random_battle(owned, random));

        owned[card] += 1;
        const Deal deal = deal_random_battle(owned, random).value();
        // With exactly five copies owned all of them have to be dealt: three of card 9 and two of
        // the other, or five when the card is 9 itself.
        EXPECT_EQ(copies_in(deal.set, card), owned[card]);
        int power = 0;
        for (const auto& dealt : deal.comp_c) power += catalogue.sides(*dealt).sum();
        // The computer's hand may differ by at most 5 in the sum of all sides, so neither player
        // starts with much stronger cards.
        EXPECT_NEAR(power, power_of(deal.set), 5);
    }
}

} // namespace
} // namespace tessarim
