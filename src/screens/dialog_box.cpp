/*
 * Lays out, draws and hit-tests a modal box that shows a message, asks a question or takes a line
 * of text. The box keeps no layout between calls: draw and answer_at each work it out from the
 * dialog through lay_out, so the buttons that are seen and those that can be pressed agree.
 * Whoever calls it holds the dialog and acts on the answer.
 */
#include "screens/dialog_box.h"

#include <algorithm>

#include "game/widgets.h"
#include "lang/strings.h"
#include "runtime/text.h"

namespace tessarim {
namespace {

constexpr double panel_width = 780;
constexpr double padding = 44;
constexpr double inner_width = panel_width - 2 * padding;
constexpr double gap = 26;
constexpr Size button_size{164, 60};
constexpr double entry_height = 50;
constexpr double entry_padding = 12;
constexpr Font entry_font = font_noto_15.scaled(1.4);
constexpr double shade = 0.6;

} // namespace

// The panel grows with its content around the screen's centre. Two lines of height 30 take 60 + 26
// = 86, and with the button's 60 and the padding's 88 the panel is 234 high; a text entry adds 50
// + 26, making 310. Without an entry entry_space is 0, so the buttons move up into its place.
DialogBox::Layout DialogBox::lay_out(const Dialog& dialog) const {
    const Font font = game_.fonts().medium;
    Layout layout;
    layout.lines = wrap_evenly(game_.runtime.graphics, dialog.text, font, inner_width);

    const double text_height = static_cast<double>(layout.lines.size()) * font.line_height + gap;
    const double entry_space = dialog.kind == Dialog::Kind::text ? entry_height + gap : 0;
    layout.panel =
        Rect::around(logical_screen.centre(),
                     {panel_width, text_height + entry_space + button_size.h + 2 * padding});
    layout.entry = {layout.panel.x + padding, layout.panel.y + padding + text_height, inner_width,
                    entry_height};
    layout.choices = choices_of(dialog, layout.entry.y + entry_space);
    return layout;
}

std::vector<DialogBox::Choice> DialogBox::choices_of(const Dialog& dialog, double y) const {
    const Strings& words = game_.words;
    const auto at = [y](double from_middle) {
        return Rect::at({screen_middle + from_middle - button_size.w / 2, y}, button_size);
    };
    if (dialog.kind == Dialog::Kind::message) return {{true, &words.ok, at(0)}};

    // The middles of the two buttons lie (164 + 26) / 2 = 95 to either side of the screen's
    // middle, which leaves exactly the gap of 26 between them.
    const double apart = (button_size.w + gap) / 2;
    const bool is_question = dialog.kind == Dialog::Kind::question;
    return {{true, is_question ? &words.yes : &words.ok, at(-apart)},
            {false, is_question ? &words.no : &words.cancel, at(apart)}};
}

// Nothing is returned for a point outside the buttons, even one on the panel. Callers must keep
// that apart from false, which is a press on no or cancel.
std::optional<bool> DialogBox::answer_at(const Dialog& dialog, Point point) const {
    for (const Choice& choice : lay_out(dialog).choices) {
        if (choice.bounds.contains(point)) return choice.answer;
    }
    return std::nullopt;
}

void DialogBox::draw(const Dialog& dialog, Canvas& canvas) const {
    const Layout layout = lay_out(dialog);
    canvas.fill(canvas.view(), color::black, shade);
    draw_panel(canvas, game_.sprites, layout.panel);
    canvas.lines(layout.lines, {screen_middle, layout.panel.y + padding},
                 {game_.fonts().medium, Align::centre});
    if (dialog.kind == Dialog::Kind::text) draw_entry(dialog, layout.entry, canvas);

    const Pointer& pointer = game_.runtime.pointer;
    for (const Choice& choice : layout.choices) {
        canvas.stretched(
            game_.sprites.button_ok, choice.bounds, 1,
            button_tint(choice.bounds.contains(pointer.position()), pointer.is_down()));
        draw_caption(canvas, game_, *choice.caption, choice.bounds);
    }
}

void DialogBox::draw_entry(const Dialog& dialog, Rect area, Canvas& canvas) const {
    Graphics& graphics = game_.runtime.graphics;
    const double room = area.w - 2 * entry_padding;

    // A long entry scrolls, so that its end stays in sight.
    std::string shown = dialog.entry + dialog.composition;
    // Takes whole characters off the front, since cutting a single byte could split a UTF-8
    // sequence. The room is 692 - 24 = 668.
    while (graphics.text_width(shown, entry_font) > room)
        shown.erase(0, characters_of(shown).front().bytes.size());

    canvas.fill(area, color::parchment);
    const Rect text =
        canvas.text(shown, {area.x + entry_padding, area.centre().y - entry_font.line_height / 2.0},
                    {.font = entry_font, .color = color::black, .outlined = false});
    // The text still being composed stands at the end and is underlined. If it is longer than the
    // room, its front was cut off too, so the line is kept to the width that is shown.
    const double composing = std::min(text.w, graphics.text_width(dialog.composition, entry_font));
    if (composing > 0)
        canvas.fill({text.right() - composing, text.bottom() - 2, composing, 2}, color::black);
    // The caret, 2 to the right of the text.
    canvas.fill({text.right() + 2, text.y + 2, 2, text.h - 4}, color::black);
}

} // namespace tessarim
