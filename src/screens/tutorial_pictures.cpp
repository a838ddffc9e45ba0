/*
 * Composes pictures from card faces, sprites and short texts inside an area the caller gives. The
 * three rule examples share one path: cards are placed on a real board, the resulting flips are
 * undone in a copy to show the moment of meeting, and both boards are drawn as rows. They differ
 * in their cards and in the function that writes the comparison.
 */
#include "screens/tutorial_pictures.h"

#include "game/layout.h"
#include "lang/strings.h"

namespace tessarim {
namespace {

constexpr double card_pitch = 168;
constexpr double sum_y_below_card = 6;
/// An example shows the cards as they meet, and below that, smaller, as they end.
constexpr double before_y = 10;
constexpr double after_y = 290;
constexpr double after_scale = 0.7;

/// The middle row of a board on which the player is about to play between red cards.
struct Example {
    std::optional<CardNumber> left;
    CardNumber played;
    CardNumber right;
};

using Comparison = std::string (*)(int own, int their);

struct Shown {
    CardNumber card;
    Owner owner;
};

// Centres the row on top_middle.x. At scale 1, three cards stand at -168, 0 and 168 from it, two
// at -84 and 84; at 0.7 the pitch shrinks to 117.6.
void draw_row(Canvas& canvas, const Context& game, const std::vector<Shown>& row, Point top_middle,
              double scale = 1) {
    const double pitch = card_pitch * scale;
    Point centre = top_middle +
                   Point{-pitch * static_cast<double>(row.size() - 1) / 2, card_size.h * scale / 2};
    for (const auto& [card, owner] : row) {
        canvas.stretched(game.sprites.face(card, owner), Rect::around(centre, card_size * scale));
        centre.x += pitch;
    }
}

// Free fields leave no gap, so cards on fields 5 and 6 alone become a row of two, side by side.
std::vector<Shown> row_of(const Board& board) {
    std::vector<Shown> row;
    for (const Field field : Field::all()) {
        if (!board.is_free(field))
            row.push_back({number_of(board.field_card[field]), board.field[field]});
    }
    return row;
}

/// The rules themselves work out the example's end, so it cannot teach something else.
void draw_example(Canvas& canvas, const Context& game, Rect area, const Example& example,
                  Comparison compare) {
    const Field left(4), middle(5), right(6);
    // The opponent's cards go down first, so that the flips read below come from the player's
    // placement alone.
    Board board = place({}, Owner::opponent, index_of(example.right), right).board;
    if (example.left) board = place(board, Owner::opponent, index_of(*example.left), left).board;
    const Placement placed = place(board, Owner::player, index_of(example.played), middle);

    // A copy, because placed.board must keep the flipped owners for the lower row. The played card
    // is not among the flips and stays the player's.
    Board meeting = placed.board;
    for (const Neighbour flip : placed.flips()) meeting.field[flip.field] = Owner::opponent;
    const double x = area.centre().x;
    draw_row(canvas, game, row_of(meeting), {x, area.y + before_y});
    draw_row(canvas, game, row_of(placed.board), {x, area.y + after_y}, after_scale);

    for (const auto& [field, side] : placed.flips()) {
        // The side is seen from the played card. With two cards the row's middle is the seam
        // itself, hence 0; with three the played card is in the middle and the seams lie 84 to
        // either side.
        const double seam = !example.left        ? 0
                            : side == Side::left ? -card_pitch / 2
                                                 : card_pitch / 2;
        // The two sides that touch are compared, the played card's first. A width of 168 - 16 =
        // 152 leaves room between texts at neighbouring seams.
        canvas.text(
            compare(meeting.field_sides[middle][side], meeting.field_sides[field][opposite(side)]),
            {x + seam, area.y + before_y + card_size.h + sum_y_below_card},
            {font_online_40, Align::centre, card_pitch - 16, color::gold});
    }
}

} // namespace

void draw_guide(Canvas& canvas, const Context& game, Rect area) {
    const Size size = game.runtime.sprites.image(game.sprites.g_obrin)->size;
    canvas.stretched(game.sprites.g_obrin, Rect::around(area.centre(), size));
}

void draw_compass(Canvas& canvas, const Context& game, Rect area) {
    constexpr CardNumber card_with_letters{116};
    constexpr double gap = 10;
    const Rect card = Rect::around(area.centre(), card_size * 1.4);
    canvas.stretched(game.sprites.c[card_with_letters].blue, card);

    const Font font = game.fonts().medium;
    // The width given is what remains between the card and the area's edge, less the gap.
    const auto write = [&](const Text& text, Point place, Align align) {
        canvas.text(text, place, {font, align, (area.w - card.w) / 2 - gap, color::gold});
    };
    // Half a line above the card's middle, since text is placed by its top.
    const double level = card.centre().y - font.line_height / 2.0;
    write(game.words.north, {card.centre().x, card.y - gap - font.line_height}, Align::centre);
    write(game.words.south, {card.centre().x, card.bottom() + gap}, Align::centre);
    write(game.words.west, {card.x - gap, level}, Align::right);
    write(game.words.east, {card.right() + gap, level}, Align::left);
}

void draw_capture_example(Canvas& canvas, const Context& game, Rect area) {
    draw_example(
        canvas, game, area, {std::nullopt, CardNumber(28), CardNumber(13)},
        [](int own, int their) { return std::to_string(own) + " > " + std::to_string(their); });
}

void draw_same_example(Canvas& canvas, const Context& game, Rect area) {
    draw_example(
        canvas, game, area, {CardNumber(35), CardNumber(5), CardNumber(22)},
        [](int own, int their) { return std::to_string(own) + " = " + std::to_string(their); });
}

void draw_plus_example(Canvas& canvas, const Context& game, Rect area) {
    draw_example(canvas, game, area, {CardNumber(32), CardNumber(4), CardNumber(34)},
                 [](int own, int their) {
                     return std::to_string(own) + " + " + std::to_string(their) + " = " +
                            std::to_string(own + their);
                 });
}

void draw_elements(Canvas& canvas, const Context& game, Rect area) {
    constexpr int columns = 4;
    constexpr double pitch = 96;
    const Point first{area.centre().x - pitch * (columns - 1) / 2, area.y + 90};
    for (int n = 0; n < element_count; ++n) {
        // With n = 5 this is column 1, row 1: 96 right and 96 down from the first.
        const Point centre = first + Point{pitch * (n % columns), pitch * (n / columns)};
        canvas.stretched(game.sprites.elements[n], Rect::around(centre, {72, 72}));
    }
    // 1.7 * 96 = 163.2 lies below a second row, whose icons end at 96 + 36 = 132.
    canvas.paragraph(game.words.elements_hint, {area.centre().x, first.y + 1.7 * pitch},
                     {game.fonts().body, Align::centre, area.w - 40, color::gold});
}

void draw_spoils(Canvas& canvas, const Context& game, Rect area) {
    const std::vector<Shown> row{{CardNumber(41), Owner::opponent},
                                 {CardNumber(47), Owner::player},
                                 {CardNumber(44), Owner::opponent}};
    const Rect middle = Rect::around(area.centre(), card_size);
    // Three cards put the second exactly on middle, where the glow is drawn; an even number would
    // part them.
    draw_row(canvas, game, row, {area.centre().x, middle.y});
    canvas.sprite(game.sprites.field_glow, middle.corner());
}

} // namespace tessarim
