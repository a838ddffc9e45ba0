#pragma once

#include "match/computer_player.h"
#include "match/match_controller.h"
#include "match/result_screen.h"

namespace tessarim {

/// A level, a random battle or a challenge step, as level_number says.
class ComputerMatch : public MatchController {
public:
    using MatchController::MatchController;

    void on_create() override;

private:
    std::optional<Move> opponent_move() override;
    void on_decided(Owner winner) override;
    void show_result(Owner winner) override;

    /// A challenge step is played with a lent deck, so it puts none of the player's cards at stake.
    bool risks_a_card() const;
    /// False if it cannot be stored.
    bool write_down_stake();
    /// Takes the player back to where the match was chosen, before anything was played.
    void call_off();
    void take(CardNumber card);

    Strength strength_;
    std::optional<ComputerPlayer> computer_;
    Earnings earnings_;
    std::optional<CardNumber> lost_;
    bool decision_stored_ = true;
};

} // namespace tessarim
