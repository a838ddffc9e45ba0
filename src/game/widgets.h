#pragma once

#include "game/context.h"
#include "game/layout.h"
#include "game/member.h"

namespace tessarim {

/// Where and how lang_controller writes the label of an object that has one: from the position
/// of its instance, in one of the language's fonts, squeezed to a width.
struct LabelLayout {
    Point offset;
    double max_width;
    Align align = Align::centre;
    Member<LanguageFonts, Font> font = &LanguageFonts::large;
};

/// Across the middle of a button of the usual size.
constexpr LabelLayout button_label{{103, 15}, 176};

/// A picture that fades in and does nothing else.
class Ornament : public GameObject {
public:
    Ornament(Context& game, Sprite picture);

    void on_step() override { fade_in(); }

    /// The screen that creates the ornament says where its label goes.
    LabelLayout label = button_label;
};

/// A ribbon with a heading, which must outlive it as the game's strings do.
class Banner : public Ornament {
public:
    Banner(Context& game, Sprite ribbon, const std::string& heading);

    void on_draw(Canvas& canvas) const override;

private:
    const std::string& heading_;
};

/// Acts when the pointer is pressed and released on it. Most get their label from
/// lang_controller, at `label`; the others are given a caption.
class Button : public Ornament {
public:
    Button(Context& game, Sprite picture, std::function<void()> action);

    /// The text must outlive the button, as the game's strings do.
    void set_caption(const std::string& text) { caption_ = &text; }
    /// A dimmed button still acts, so that it can tell why it does nothing more.
    void set_dimmed(bool dimmed) { dimmed_ = dimmed; }

    void on_press() override { armed_ = true; }
    void on_release() override;
    void on_step() override;
    void on_draw(Canvas& canvas) const override;

private:
    std::function<void()> action_;
    const std::string* caption_ = nullptr;
    bool armed_ = false;
    bool dimmed_ = false;
};

/// How a button shows that the pointer is on it or holds it down.
Color button_tint(bool pointed_at, bool held_down);
/// A text in the middle of a button.
void draw_caption(Canvas& canvas, const Context& game, const std::string& text, Rect button,
                  double alpha = 1);

/// The plate at the top of a screen.
void draw_title(Canvas& canvas, const Context& game, const std::string& text);
void draw_panel(Canvas& canvas, const Sprites& sprites, Rect area);
/// A coin and an amount of Marl, side by side around `centre`.
void draw_marl(Canvas& canvas, const Context& game, const std::string& amount, Point centre,
               const Font& font, Color color = color::gold);

/// Gives a room its background, which reaches the edges of the widest window.
void add_background(Context& game, Sprite background);
/// Adds obj_back_b, which leads to the main menu.
void add_back_button(Context& game, Point place = back_place);

} // namespace tessarim
