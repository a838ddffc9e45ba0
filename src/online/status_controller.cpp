#include "online/status_controller.h"

#include <utility>

#include "lang/strings.h"
#include "online/settlement.h"
#include "protocol/lobby.h"
#include "protocol/requests.h"
#include "save/save_store.h"
#include "save/stakes.h"

namespace tessarim {

using protocol::Phase;

void StatusController::on_create() {
    const std::optional<Claim> claim = read_claim(game().save.open());
    if (!claim) return;
    const auto seat = protocol::role_of_hc(claim->hc);
    const auto receipt = protocol::Receipt::checked(claim->receipt);
    if (seat && receipt) claim_ = {*seat, *receipt, claim->prospects};
}

void StatusController::on_step() {
    if (counts_.tick()) counts_.send(game(), protocol::target::status());
    if (claim_ && outcome_.tick())
        outcome_.send(game(), protocol::target::outcome(claim_->receipt));
}

void StatusController::on_reply(const HttpReply& reply) {
    if (counts_.accepts(reply)) {
        const auto counts = parse_reply(reply, protocol::parse_counts).value_or(protocol::Counts{});
        game().online.online_players = std::to_string(counts.online);
    }
    if (outcome_.accepts(reply)) on_outcome(reply);
}

void StatusController::on_outcome(const HttpReply& reply) {
    if (!claim_) return;
    // A server that has forgotten the match has restarted, which makes the match void.
    if (has_status(reply, protocol::Status::not_found)) return close_claim(std::nullopt);

    // Anything that the match cannot have come to is a lie, which changes nothing.
    const auto outcome = parse_reply(reply, protocol::parse_outcome);
    if (!outcome || !is_possible(claim_->prospects, claim_->seat, outcome->result)) return;
    if (outcome->phase == Phase::over || outcome->phase == Phase::cancelled)
        close_claim(outcome->result);
}

void StatusController::close_claim(const std::optional<protocol::Result>& result) {
    const protocol::Role seat = std::exchange(claim_, std::nullopt)->seat;
    if (!settle(game(), seat, result) || !result || !result->card) return;

    if (result->winner == seat) return game().tell(words().late_win);
    game().tell(result->forfeit ? words().word_online_punish_text : words().late_loss);
    // The menu and the lobby were laid out for a complete deck; a reward screen may stay.
    if (!world().exists(reward_controller)) game().go_to(room::menu);
}

} // namespace tessarim
