/*
 * Draws and runs the widgets that screens share: fading pictures, banners, buttons, panels,
 * captions and amounts of Marl. Banner and Button build on Ornament, which starts them invisible,
 * and then set a depth of their own. A button's press arms it, its release acts only while it is
 * armed, and its step disarms it once the pointer is up. The free functions keep no state and draw
 * at once, except the last two, which add a background layer or a back button to a room.
 */
#include "game/widgets.h"

#include <algorithm>

namespace tessarim {
namespace {

constexpr double dimmed_alpha = 0.45;
constexpr double caption_margin = 14;
constexpr Point heading_centre{340, 61};
constexpr double heading_width = 520;

// The panel's picture: four corners, an edge piece between each two, and a plain middle.
constexpr double panel_corner = 24;
constexpr double panel_edge = 48;

/// A stretch of one axis of a panel, and the stretch of the picture that fills it.
struct PanelSpan {
    double source;
    double source_length;
    double start;
    double length;
};

/// Two corners with a whole number of edge pieces between them, so that no tile is cut.
std::vector<PanelSpan> panel_spans(double start, double length) {
    // The length should be at least 48, the size of two corners, or this turns negative.
    const double inner = length - 2 * panel_corner;
    // Rounds to the nearest count and then stretches the pieces to fit: a length of 300 leaves
    // 252, which is 5.25 pieces, so 5 are drawn, each 50.4 long.
    const int pieces = std::max(1, static_cast<int>(std::lround(inner / panel_edge)));
    std::vector<PanelSpan> spans{{0, panel_corner, start, panel_corner}};
    for (int n = 0; n < pieces; ++n) {
        spans.push_back(
            {panel_corner, panel_edge, start + panel_corner + inner * n / pieces, inner / pieces});
    }
    spans.push_back(
        {panel_corner + panel_edge, panel_corner, start + length - panel_corner, panel_corner});
    return spans;
}

} // namespace

Ornament::Ornament(Context& game, Sprite picture) : GameObject(game) {
    sprite = picture;
    alpha = 0;
    depth = depth_of::ornaments;
}

Banner::Banner(Context& game, Sprite ribbon, const std::string& heading)
    : Ornament(game, ribbon), heading_(heading) {
    depth = depth_of::banners;
}

void Banner::on_draw(Canvas& canvas) const {
    Ornament::on_draw(canvas);
    const Font font = fonts().large.scaled(1.5);
    canvas.text(heading_, position + heading_centre - Point{0, font.line_height / 2.0},
                {font, Align::centre, heading_width, color::white, alpha});
}

Button::Button(Context& game, Sprite picture, std::function<void()> action)
    : Ornament(game, picture), action_(std::move(action)) {
    depth = depth_of::buttons;
}

// The release has to arrive before the step that sees the pointer up, since that step clears
// armed_.
void Button::on_release() {
    if (armed_) action_();
}

void Button::on_step() {
    // A press that slides off and ends elsewhere is forgotten here, so a later release on the
    // button does not act.
    if (!runtime().pointer.is_down()) armed_ = false;
    const double goal = dimmed_ ? dimmed_alpha : 1;
    // Dimming takes effect at once: an alpha of 1 drops to 0.45 in this step.
    alpha = std::min(alpha, goal);
    fade_in(goal);
}

void Button::on_draw(Canvas& canvas) const {
    // A dimmed button counts as not pointed at, so it keeps the resting tint even while it is held
    // down.
    canvas.stretched(sprite, bounds(), alpha, button_tint(!dimmed_ && points_at(bounds()), armed_));
    if (caption_) draw_caption(canvas, game(), *caption_, bounds(), alpha);
}

Color button_tint(bool pointed_at, bool held_down) {
    if (!pointed_at) return {218, 218, 218};
    return held_down ? Color{170, 170, 170} : color::white;
}

void draw_caption(Canvas& canvas, const Context& game, const std::string& text, Rect button,
                  double alpha) {
    const Font font = button.h < 70 ? game.fonts().medium : game.fonts().large;
    // The text is placed by its top, so half a line height is taken off to centre it vertically.
    canvas.text(text, button.centre() - Point{0, font.line_height / 2.0},
                {font, Align::centre, button.w - 2 * caption_margin, color::white, alpha});
}

void draw_title(Canvas& canvas, const Context& game, const std::string& text) {
    canvas.sprite(game.sprites.title, title_place);
    draw_caption(canvas, game, text, game.runtime.sprites.bounds(game.sprites.title, title_place));
}

void draw_panel(Canvas& canvas, const Sprites& sprites, Rect area) {
    // The middle is drawn first and in one piece. It is inset by 23, not 24, so that it reaches
    // one unit under the border and leaves no gap there.
    canvas.part(sprites.panel, {panel_corner, panel_corner, panel_edge, panel_edge},
                area.inset(panel_corner - 1));
    for (const PanelSpan& row : panel_spans(area.y, area.h)) {
        for (const PanelSpan& column : panel_spans(area.x, area.w)) {
            // This is a middle cell, which the single piece above already covers.
            if (row.source == panel_corner && column.source == panel_corner) continue;
            canvas.part(sprites.panel,
                        {column.source, row.source, column.source_length, row.source_length},
                        {column.start, row.start, column.length, row.length});
        }
    }
}

void draw_marl(Canvas& canvas, const Context& game, const std::string& amount, Point centre,
               const Font& font, Color color) {
    constexpr double gap = 6;
    const double coin = font.size;
    // Centres coin, gap and text as one: a 28 wide coin, the gap of 6 and a 66 wide text make 100,
    // so the coin starts 50 left of the centre.
    const double left =
        centre.x - (coin + gap + game.runtime.graphics.text_width(amount, font)) / 2;
    canvas.stretched(game.sprites.coin, {left, centre.y - coin / 2, coin, coin});
    canvas.text(amount, {left + coin + gap, centre.y - font.line_height / 2.0},
                {.font = font, .color = color});
}

void add_background(Context& game, Sprite background) {
    // The handle is captured by value because the layer draws after this function has returned.
    game.runtime.rooms.add_layer("Background",
                                 [=](Canvas& canvas) { canvas.across(background, 0); });
}

void add_back_button(Context& game, Point place) {
    game.spawn<Button>(obj_back_b, place, game.sprites.button, [&game] { game.go_to(room::menu); });
}

} // namespace tessarim
