/*
 * Finds a move by alpha-beta search that can pause between replies. The constructor orders the
 * side's own moves as candidates, weigh_next_reply measures one answer to the current candidate at
 * a time, and search looks at everything deeper by recursion. think and decide drive the same
 * loop, but think stops when the positions counted in positions_seen_ exceed the frame's share.
 */
#include "match/computer_player.h"

#include <algorithm>

namespace tessarim {
namespace {

/// More than any lead: there are ten cards.
constexpr int beyond_any_lead = 11;
constexpr int positions_per_frame = 12'000;

int lead_of(Owner side, const Position& position) {
    return position.score(side) - position.score(rival_of(side));
}

/// Calls `visit` with each allowed move for as long as it returns true.
void for_each_move(const Position& position, auto visit) {
    const Hand& hand = position.hand(position.side);
    for (const Field field : Field::all()) {
        if (!position.board.is_free(field)) continue;
        for (const auto& card : hand) {
            // The return leaves both loops, so a visitor that answers false ends the whole walk.
            if (card && !visit(Move{*card, field})) return;
        }
    }
}

} // namespace

ComputerPlayer::ComputerPlayer(const Position& position, Strength strength, Random& random)
    : depth_(std::min(strength.depth, position.board.count(Owner::none))),
      best_lead_(-beyond_any_lead) {
    candidates_ = successors(position);
    // Of equally good moves the first is kept, so shuffling makes the choice among them random.
    random.shuffle(candidates_);
    if (!random.chance(strength.careless_percent)) {
        std::ranges::stable_sort(candidates_, std::greater{}, &Successor::lead);
    } else {
        // The candidates stay in shuffled order here, so the first one, taken below, is a random
        // move.
        depth_ = 1;
    }

    // There must be at least one allowed move, or front has nothing to give. At depth 1 this move
    // is final, and the emptied list ends the loops in think and decide at once.
    best_ = candidates_.front().move;
    if (depth_ == 1) {
        candidates_.clear();
    } else {
        begin_candidate();
    }
}

std::optional<Move> ComputerPlayer::think() {
    positions_seen_ = 0;
    while (candidate_ < candidates_.size()) {
        // The limit is checked between replies, so the search below one reply can run past it.
        // What was found so far stays in the members for the next call.
        if (positions_seen_ > positions_per_frame) return std::nullopt;
        weigh_next_reply();
    }
    return best_;
}

Move ComputerPlayer::decide() {
    while (candidate_ < candidates_.size()) weigh_next_reply();
    return best_;
}

void ComputerPlayer::begin_candidate() {
    replies_ = successors(candidates_[candidate_].position);
    reply_ = 0;
    candidate_lead_ = beyond_any_lead;
}

void ComputerPlayer::weigh_next_reply() {
    // Two moves have been made, so the candidate's own side is to move again and the lead needs no
    // change of sign.
    const int lead = search(replies_[reply_++].position, depth_ - 2, best_lead_, candidate_lead_);
    candidate_lead_ = std::min(candidate_lead_, lead);

    // One good enough reply settles a candidate: if the best lead is 2 and a reply holds this one
    // to 2 or less, its other replies are skipped. Equality counts, which keeps the earlier of two
    // equal moves.
    const bool is_refuted = candidate_lead_ <= best_lead_;
    if (!is_refuted && reply_ < replies_.size()) return;
    if (!is_refuted) {
        best_ = candidates_[candidate_].move;
        best_lead_ = candidate_lead_;
    }
    if (++candidate_ < candidates_.size()) begin_candidate();
}

int ComputerPlayer::search(const Position& position, int depth, int alpha, int beta) {
    if (depth == 0) return lead_of(position.side, position);

    int best = -beyond_any_lead;
    if (depth == 1) {
        // Most positions are seen here, where ordering the moves would cost more than it saves.
        const int lead = lead_of(position.side, position);
        for_each_move(position, [&](Move move) {
            ++positions_seen_;
            const Placement placed = place(position.board, position.side, move.card, move.field);
            // A flipped card leaves one side and joins the other, so it counts twice: a lead of 1
            // with two flips becomes 5.
            best = std::max(best, lead + 2 * static_cast<int>(placed.flip_count));
            return best < beta;
        });
        return best;
    }
    for (const Successor& next : successors(position)) {
        // The other side's gain is this side's loss, so the window is swapped and negated along
        // with the result: 1 to 4 becomes -4 to -1.
        best = std::max(best, -search(next.position, depth - 1, -beta, -std::max(alpha, best)));
        if (best >= beta) break;
    }
    return best;
}

/// The greediest first, since those cut the search short soonest.
std::vector<ComputerPlayer::Successor> ComputerPlayer::successors(const Position& position) {
    std::vector<Successor> all;
    all.reserve(Field::count * HandSlot::count);
    for_each_move(position, [&](Move move) {
        const Position next = position.after(move);
        all.push_back({move, next, lead_of(position.side, next)});
        return true;
    });
    positions_seen_ += static_cast<int>(all.size());
    std::ranges::stable_sort(all, std::greater{}, &Successor::lead);
    return all;
}

} // namespace tessarim
