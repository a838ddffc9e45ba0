#pragma once

#include "match/match_controller.h"
#include "match/result_screen.h"
#include "online/errand.h"
#include "protocol/room.h"
#include "protocol/timing.h"

namespace tessarim {

/// A match against another player. The server's list of moves is the truth: each poll either
/// brings the opponent's move or shows that the player's own has to be sent again.
class OnlineMatch : public MatchController {
public:
    OnlineMatch(Context& game, protocol::Match dealt);

    void on_create() override;
    void on_step() override;
    void on_reply(const HttpReply& reply) override;
    void on_alarm(int alarm) override;
    void on_draw(Canvas& canvas) const override;

private:
    /// How far the screen has come.
    enum class Stage { board, result, closed };

    std::optional<Move> opponent_move() override;
    void on_decided(Owner winner) override;
    void show_result(Owner winner) override;

    void send_next_request();
    void on_outcome(const HttpReply& reply);
    bool is_credible(const protocol::RoomView& view) const;
    void follow(const protocol::RoomView& view);
    void count_silence();
    bool is_cut_off() const;
    /// False if that could not be stored.
    bool note_in_save_file();
    void leave_room();

    void close_when_over();
    void close_with_card(const protocol::Result& result);
    void close_without_card(const ResultNotice& notice);
    void close_as_ended_by_server();
    void pick(CardNumber card);

    protocol::Role seat_;
    /// The latest that the server said and that agrees with what has been played here.
    protocol::RoomView view_;
    Errand poll_{protocol::room_poll_interval};
    std::size_t moves_at_last_poll_ = 0;
    /// Set when the server has not known the seat: the next request asks after the match instead.
    bool doubts_seat_ = false;
    /// Whether the request under way asks after the match by its receipt.
    bool asks_outcome_ = false;
    /// Frames since a request first failed; nothing while the server answers.
    std::optional<int> silence_;
    std::optional<CardNumber> picked_;
    Stage stage_ = Stage::board;
};

} // namespace tessarim
