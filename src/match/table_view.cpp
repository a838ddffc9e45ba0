#include "match/table_view.h"

#include "cards/player_card.h"
#include "game/widgets.h"
#include "lang/strings.h"

namespace tessarim {
namespace {

constexpr double portrait_height = 168;
constexpr double turn_text_y = 4;
constexpr Point match_title_place{278, 14};
/// From a card's corner to that of its +1 or -1.
constexpr Point mark_offset{111, 5};

/// The inner and the outer column of a hand.
std::array<double, 2> columns_of(Owner side) {
    return side == Owner::player ? std::array{196.0, 24.0} : std::array{920.0, 1092.0};
}

Point portrait_place(Owner side) {
    return {columns_of(side)[1], field_point(Field(1)).y};
}

/// Draws the elements of the free fields, and the +1 or -1 on the cards of the others. It has no
/// bounds, so no flip can destroy it.
class ElementsController : public GameObject {
public:
    using GameObject::GameObject;

    void on_create() override { depth = depth_of::labels; }

    void on_draw(Canvas& canvas) const override {
        for (const Field field : Field::all()) {
            const Element element = match().position.board.field_el[field];
            if (element == Element::none) continue;
            const Rect area = Rect::at(field_point(field), card_size);
            if (match().position.board.is_free(field)) {
                canvas.stretched(sprites().badge(element), Rect::around(area.centre(), {72, 72}));
            } else {
                const bool raised = match().position.board.step_at(field) > 0;
                canvas.sprite(raised ? sprites().mark_plus : sprites().mark_minus,
                              area.corner() + mark_offset);
            }
        }
    }
};

/// Draws the two sides' portraits and scores, whose turn it is, and where the held card would land.
class ScoreController : public GameObject {
public:
    ScoreController(Context& game, std::string title) : GameObject(game), title_(std::move(title)) {
        depth = depth_of::ornaments;
    }

    void on_draw(Canvas& canvas) const override {
        draw_side(canvas, Owner::player, sprites().portrait_player, sprites().score_blue,
                  match().position.score(Owner::player));
        draw_side(canvas, Owner::opponent, match().opponent_portrait, sprites().score_red,
                  match().position.score(Owner::opponent));
        canvas.text(title_, match_title_place,
                    {fonts().small, Align::centre, card_size.w, color::muted});
        if (!screen().game_begin) return;

        const bool is_ours = match().position.side == Owner::player;
        canvas.text(is_ours ? words().your_turn : words().opponent_turn,
                    {screen_middle, turn_text_y},
                    {fonts().medium, Align::centre, 500, is_ours ? color::gold : color::muted});
        draw_target(canvas);
    }

private:
    void draw_side(Canvas& canvas, Owner side, Sprite portrait, Sprite plate, int score) const {
        const Point plate_place = portrait_place(side) + Point{0, portrait_height};
        canvas.sprite(portrait, portrait_place(side));
        canvas.sprite(plate, plate_place);
        canvas.text(std::to_string(score), plate_place + Point{card_size.w / 2, 0},
                    {font_online_40, Align::centre});
    }

    void draw_target(Canvas& canvas) const {
        const Instance* held = held_card(game());
        const std::optional<Field> target = held ? target_field(held->position) : std::nullopt;
        if (!target || !match().position.board.is_free(*target)) return;
        // A little larger than the field, so that it shows round a card that is held right over it.
        canvas.stretched(sprites().field_glow, Rect::at(field_point(*target), card_size).inset(-4));
    }

    std::string title_;
};

void draw_board(Canvas& canvas, const Sprites& sprites) {
    canvas.sprite(sprites.board, board_place);
    for (const Owner side : {Owner::player, Owner::opponent}) {
        for (const HandSlot slot : HandSlot::all())
            canvas.sprite(sprites.card_place, hand_place(side, slot));
    }
}

} // namespace

Point hand_place(Owner side, HandSlot slot) {
    // The outer place of the top row is the portrait's.
    const int place = slot.offset() == 0 ? 0 : slot.value();
    return {columns_of(side)[place % 2], field_point(Field(3 * (place / 2) + 1)).y};
}

void lay_table(Context& game, std::string title) {
    add_background(game, game.sprites.background_match);
    game.runtime.rooms.add_layer(board_layer,
                                 [&game](Canvas& canvas) { draw_board(canvas, game.sprites); });
    game.spawn<ElementsController>(elements_controller, {});
    game.spawn<ScoreController>(score_controller, {}, std::move(title));
    game.spawn<Ornament>(obj_arrow_side, turn_arrow_place(game.match.position.side),
                         game.sprites.turn_arrow);
}

} // namespace tessarim
