#pragma once

#include <vector>

#include "rules/position.h"
#include "runtime/random.h"

namespace tessarim {

struct Strength {
    /// How many moves it looks ahead, its own and the other side's; at least 1.
    int depth = 1;
    /// The share of moves that it makes without looking at all.
    int careless_percent = 0;
};

/// Chooses one move for the side whose turn it is, by alpha-beta search.
class ComputerPlayer {
public:
    ComputerPlayer(const Position& position, Strength strength, Random& random);

    /// Does one frame's share of the work, and gives the move once it is found. The share is
    /// counted in positions, not in time, so the same match is played on every machine.
    std::optional<Move> think();
    /// All of the work at once.
    Move decide();

private:
    struct Successor {
        Move move;
        Position position;
        /// The lead of the side that made the move.
        int lead;
    };

    std::vector<Successor> successors(const Position& position);
    /// The lead that the side to move can force, exact only between alpha and beta.
    int search(const Position& position, int depth, int alpha, int beta);
    void begin_candidate();
    void weigh_next_reply();

    int depth_;
    int positions_seen_ = 0;

    // The first two moves of the search are loops that can stop and go on in the next frame.
    std::vector<Successor> candidates_;
    std::size_t candidate_ = 0;
    std::vector<Successor> replies_;
    std::size_t reply_ = 0;
    /// The current candidate's lead after the best reply found so far.
    int candidate_lead_ = 0;
    Move best_;
    int best_lead_;
};

} // namespace tessarim
