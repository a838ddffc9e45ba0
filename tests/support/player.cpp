/*
 * Plays the game as a person would, through pointer, answers and frames, and reads the state of
 * the game to know where to aim. Each gesture ends by waiting some frames, so that the game can
 * react before the next one. For matches, position() rebuilds what is on the table, the move
 * choosers work on that copy, and play() drags the chosen card.
 */
#include "support/player.h"

#include <algorithm>

#include "game/layout.h"
#include "match/computer_player.h"
#include "screens/level_paging.h"

namespace tessarim::test {
namespace {

// Pairs each card left in the hand of the side to move with each free field, so five cards and
// nine free fields give 45 moves. A full board gives none.
std::vector<Move> moves_in(const Position& position) {
    std::vector<Move> moves;
    for (const auto& card : position.hand(position.side)) {
        for (const Field field : Field::all()) {
            if (card && position.board.is_free(field)) moves.push_back({*card, field});
        }
    }
    return moves;
}

} // namespace

void Player::start_with(Http& network) {
    // Assignment alone would build the new Driver while the old one still existed.
    kill();
    driver_ = std::make_unique<Driver>(options, network, disk);
    wait();
}

bool Player::reads(std::string_view part_of_a_text) const {
    return std::ranges::any_of(driver_->texts(), [&](const DrawnText& drawn) {
        return drawn.text.find(part_of_a_text) != drawn.text.npos;
    });
}

const Instance& Player::find(ObjectId object) const {
    if (!sees(object))
        throw std::runtime_error("no " + object.name() + " in the room " + std::string(room()));
    return *game().world().first(object);
}

std::vector<const Instance*> Player::blue_cards() const {
    std::vector<const Instance*> cards;
    for (const Instance* instance : game().world().all()) {
        if (player_card_of(*instance)) cards.push_back(instance);
    }
    return cards;
}

std::string Player::dialog() const {
    const Dialog* open = game().runtime.dialogs.current();
    return open ? open->text : "";
}

void Player::answer(const std::string& answer) {
    driver_->answer(answer);
    wait();
}

void Player::wait_until(const std::function<bool()>& condition, int most_frames) {
    for (; !condition(); wait()) {
        // The condition is checked before each wait: with most_frames = 2 it is checked three
        // times, with two waits between, before this throws.
        if (most_frames-- == 0)
            throw std::runtime_error("waited in vain in the room " + std::string(room()));
    }
}

void Player::click(Point point) {
    driver_->move(point);
    driver_->press();
    driver_->release();
    wait(2);
}

void Player::drag(const Instance& card, Point corner) {
    driver_->move(card.bounds().centre());
    driver_->press();
    driver_->move(corner + Point{100, 100});
    driver_->release();
    wait(3);
}

void Player::turn_to_page(int page, int pages) {
    // Pages count from 0, and the half aims at the middle of a page's share: page 2 of 10 is
    // clicked at a quarter of the bar's width.
    const Rect bar = find(obj_page_bar).bounds();
    click(Point{bar.x + bar.w * (page + 0.5) / pages, bar.centre().y});
}

void Player::start_level(Level level) {
    click(obj_play);
    turn_to_page(rival_of(level).offset(), Rival::last);
    click(objects_of_page(rival_of(level))[level.offset() % levels_per_rival]);
}

void Player::start_random_battle() {
    click(obj_random_play);
    answer("yes");
}

void Player::start_challenge_step() {
    click(obj_challenge);
    wait(20);
    click(obj_challenge_play);
}

Position Player::position() const {
    Position seen{match().position.board, {}, {}, match().position.side};
    for (std::size_t n = 0; const Instance* card : blue_cards()) {
        // Blue cards at or beyond hand_edge are not in the hand. Those in it fill the entries from
        // the first, so gaps are not kept.
        if (card->position.x < hand_edge)
            seen.player_hand.entries.at(n++) = index_of(*player_card_of(*card));
    }
    std::ranges::transform(match().comp_c, seen.opponent_hand.begin(), &HandEntry::in_hand);
    return seen;
}

void Player::play(Move move) {
    // The same card may also lie outside the hand, so the instance is chosen by its place.
    for (const Instance* card : game().world().all(mass_p(move.card))) {
        if (card->position.x < hand_edge) return drag(*card, field_point(move.field));
    }
    throw std::runtime_error("that card is not in the hand");
}

Move Player::best_move() {
    return ComputerPlayer(position(), {4, 0}, random_).decide();
}

// Looks one reply ahead: if the replies to one move leave the player 4 or 6 and those to another 3
// or 7, the second is chosen for its 3. The score before the reply counts as well, which also
// covers a last move with no reply. There must be at least one legal move, since the minimum of an
// empty range is undefined.
Move Player::worst_move() const {
    const Position now = position();
    return std::ranges::min(moves_in(now), {}, [&](Move move) {
        const Position next = now.after(move);
        int worst = next.score(Owner::player);
        for (const Move reply : moves_in(next))
            worst = std::min(worst, next.after(reply).score(Owner::player));
        return worst;
    });
}

void Player::play_for(Owner winner) {
    while (game().screen.game_begin) {
        // The winner is aimed for, not guaranteed.
        has_turn() ? play(winner == Owner::player ? best_move() : worst_move()) : wait();
    }
}

} // namespace tessarim::test
