/*
 * Shows a move that the match has already applied, and reports the player's own moves to the
 * server. What is shown is read from the board as it stands after the move, so calling this before
 * the state changes would show the old owners.
 */
#include "cards/move.h"

#include "cards/effects.h"
#include "game/sounds.h"
#include "protocol/requests.h"

namespace tessarim {
namespace {

constexpr Point bonus_banner_place{300, 300};

/// Replaces the card object on a captured field.
void flip(Context& game, Owner captor, Neighbour captured) {
    const CardIndex card = game.match.position.board.field_card[captured.field];
    const Point point = field_point(captured.field);
    const bool lies_beside = captured.side == Side::left || captured.side == Side::right;

    // Must come before the two creations below, which stand at the same point and would be
    // destroyed with the old card.
    game.world().destroy_at(point);
    game.spawn<FlipAnimation>(lies_beside ? obj_back_change : obj_back_changev, point,
                              captured.field);
    game.world().create(captor == Owner::player ? mass_p(card) : mass(card), point);
}

void announce(Context& game, Bonus bonus) {
    if (bonus == Bonus::plus) {
        game.spawn<BonusBanner>(obj_plus, bonus_banner_place, game.sprites.banner_plus);
    } else {
        game.spawn<BonusBanner>(obj_same, bonus_banner_place, game.sprites.banner_same);
    }
    play_sound(game, sound::set_card_bonus);
}

} // namespace

MatchTable* running_match(const Context& game) {
    // Also gives null if the controller found is not a MatchTable.
    return dynamic_cast<MatchTable*>(game.world().first(match_controller));
}

void show_move(Context& game, Owner mover, const Placement& placement) {
    for (const Neighbour captured : placement.flips()) flip(game, mover, captured);
    if (placement.bonus != Bonus::none) announce(game, placement.bonus);

    // The arrow goes to the side that moves next.
    for (Instance* arrow : game.world().all(obj_arrow_side))
        arrow->position = turn_arrow_place(rival_of(mover));
    // Any other kind of beet plays no sound here.
    if (placement.beet() == Beet::none) play_sound(game, sound::set_card);
    if (placement.beet() == Beet::basic) play_sound(game, sound::set_card_beet);
}

RequestId report_move(Context& game, Move move) {
    const OnlineGlobals& online = game.online;
    // Call this only during an online match: value() throws if the number stands for no role.
    const protocol::Role role = protocol::role_of_hc(online.online_host_or_client).value();
    const std::string target = protocol::target::set_step(online.online_room_id, role, move);
    return game.runtime.http.get(game.settings.serv_host + target, online.seat_token);
}

} // namespace tessarim
