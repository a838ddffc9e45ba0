#pragma once

#include "cards/move.h"
#include "game/context.h"
#include "rules/position.h"

namespace tessarim {

/// Runs a match with the hands `set` and `comp_c`: lays the table, plays the opponent's cards and
/// sees when the board is full. Every move, the player's and the opponent's, is applied here, to
/// the match's state, and shown. A subclass says where the opponent's moves come from and what the
/// match wins or costs.
class MatchController : public GameObject, public MatchTable {
public:
    using GameObject::GameObject;

    bool take_players_move(Move move) override;

    /// Is set by lose_card, and fires when the player has had time to see the lost card.
    static constexpr int lost_card_alarm = 1;

    void on_step() override;
    void on_alarm(int alarm) override;

protected:
    struct Opening {
        Table<Field, Element> field_el;
        Owner begins;
        Sprite opponent_portrait;
        std::string title;
    };

    void begin(const Opening& opening);
    /// Takes the cards out of the player's control, for good.
    void stop_play();

    const Position& position_now() const { return match().position; }
    const std::vector<Move>& moves() const { return moves_; }

    /// Asked every frame of the opponent's turn until it gives a move, which must be allowed.
    virtual std::optional<Move> opponent_move() = 0;
    /// In the very frame in which the board fills, so that the result can be saved at once.
    virtual void on_decided(Owner winner) = 0;
    /// After the player has had time to see the last move and the verdict.
    virtual void show_result(Owner winner) = 0;

private:
    /// The opponent's card on its way from the hand to the board.
    struct Journey {
        HandSlot slot;
        Move move;
        int frames = 0;
    };

    /// Checks a move of either side, applies it and shows it; false if that side may not make it.
    bool take(Owner mover, Move move);
    void play_opponents_turn();
    void place_opponents_card(const Journey& journey, Instance& card);

    std::vector<Move> moves_;
    Table<HandSlot, InstanceId> opponents_cards_;
    int frames_waited_ = 0;
    std::optional<Journey> journey_;
};

} // namespace tessarim
