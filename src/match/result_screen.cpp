/*
 * Puts the outcome of a match on screen, as a bare banner or as a notice that adds score, caption
 * and earnings to one. Picture and heading are both chosen from an optional winner, in which an
 * empty value and Owner::none mean different things. A plain result clears the table before it
 * spawns anything, because clearing deactivates all instances but the caller and would take the
 * new ones with it.
 */
#include "match/result_screen.h"

#include "game/widgets.h"
#include "lang/strings.h"

namespace tessarim {
namespace {

constexpr Point verdict_place{300, 310};
constexpr Point notice_place{300, 50};
constexpr double score_y = 186;
constexpr double caption_y = 502;
constexpr double caption_width = 1100;
constexpr double earnings_y = 570;
constexpr double draw_hint_y = 600;
/// Where the cards would be, on a result screen that has none.
constexpr Point player_portrait_place{456, 293};
constexpr Point opponent_portrait_place{660, 293};

// An empty winner equals no Owner, so a match that broke off ends up with the draw's ribbon; only
// the heading tells the two apart.
Sprite ribbon_for(const Sprites& sprites, std::optional<Owner> winner) {
    if (winner == Owner::player) return sprites.banner_win;
    return winner == Owner::opponent ? sprites.banner_loss : sprites.banner_draw;
}

const Text& heading_for(const Strings& words, std::optional<Owner> winner) {
    // Tested first, because an empty winner fails both comparisons below and would be called a
    // defeat.
    if (!winner) return words.no_result;
    if (winner == Owner::none) return words.draw;
    return winner == Owner::player ? words.victory : words.defeat;
}

class Verdict : public Banner {
public:
    Verdict(Context& game, std::optional<Owner> winner)
        : Banner(game, ribbon_for(game.sprites, winner), heading_for(game.words, winner)) {}
};

class ResultController : public Verdict {
public:
    // The base is built before notice_, so the winner is read before the notice is moved from.
    ResultController(Context& game, ResultNotice notice)
        : Verdict(game, notice.winner), notice_(std::move(notice)) {
        alpha = 1;
    }

    void on_draw(Canvas& canvas) const override {
        Verdict::on_draw(canvas);
        // A board with free fields belongs to a match that ended early, and its score would decide
        // nothing, so none is drawn.
        if (const Position& position = match().position; position.board.is_full()) {
            const std::string score = std::to_string(position.score(Owner::player)) + " : " +
                                      std::to_string(position.score(Owner::opponent));
            canvas.text(score, {screen_middle, score_y}, {font_figures_large, Align::centre});
        }
        canvas.paragraph(notice_.caption, {screen_middle, caption_y},
                         {fonts().medium, Align::centre, caption_width});
        // Earnings of 25 appear as +25, and earnings of 0 leave the line out.
        if (notice_.earnings.marl > 0) {
            draw_marl(canvas, game(), '+' + std::to_string(notice_.earnings.marl),
                      {screen_middle, earnings_y}, font_online_40);
        }
        if (notice_.earnings.draw) {
            canvas.text(words().draw_awaits, {screen_middle, draw_hint_y},
                        {fonts().body, Align::centre, caption_width, color::gold});
        }
    }

private:
    ResultNotice notice_;
};

} // namespace

void show_verdict(Context& game, Owner winner) {
    game.spawn<Verdict>(obj_verdict, verdict_place, winner);
}

void clear_table(Context& game, const Instance& caller) {
    game.runtime.rooms.hide_layer(board_layer);
    game.world().deactivate_all_but(caller);
}

void show_notice(Context& game, ResultNotice notice) {
    game.world().destroy(result_controller);
    game.spawn<ResultController>(result_controller, notice_place, std::move(notice));
}

void show_plain_result(Context& game, const Instance& caller, const ResultNotice& notice) {
    clear_table(game, caller);
    show_notice(game, notice);
    game.spawn<Ornament>(obj_portrait, player_portrait_place, game.sprites.portrait_player);
    game.spawn<Ornament>(obj_portrait, opponent_portrait_place, game.match.opponent_portrait);
    game.world().create(obj_ok, ok_place);
}

} // namespace tessarim
