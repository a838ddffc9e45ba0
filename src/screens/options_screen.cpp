/*
 * Shows the settings as rows of a label and a control, and writes each change to the save as it is
 * made. Switches flip a flag in the shared settings, the language button also reloads the texts,
 * and the reset asks first and then restarts the game. Labels and controls take their heights from
 * the same Row value, which keeps them level with each other. The art row is drawn only while its
 * toggle exists.
 */
#include "game/sounds.h"
#include "game/widgets.h"
#include "lang/language.h"
#include "save/collection.h"
#include "save/options.h"
#include "save/save_store.h"
#include "screens/art_toggle.h"
#include "screens/display_sizing.h"
#include "screens/screens.h"

namespace tessarim {
namespace {

constexpr Rect panel{90, 102, 1100, 516};
/// Each row has a label that ends at label_edge, and then a control.
constexpr double label_edge = 440;
constexpr double label_width = 320;
constexpr double control_x = 466;
constexpr Point label_in_row{0, 15};
constexpr Point small_control_in_row{0, 10};

// The order is the order on the screen from top to bottom, since row_y multiplies by the value.
enum Row { training_row, sounds_row, music_row, art_row, language_row, reset_row };

constexpr double row_y(Row row) {
    // The language row has the value 4 and so starts at 102 + 18 + 320 = 440.
    return panel.y + 18 + 80 * static_cast<int>(row);
}

constexpr Point label_place(Row row) {
    return Point{label_edge, row_y(row)} + label_in_row;
}

constexpr Point small_control_place(Row row) {
    return Point{control_x, row_y(row)} + small_control_in_row;
}

/// lang_controller writes a switch's label where the screen writes the labels of the other rows.
constexpr LabelLayout switch_label{label_place(training_row) - small_control_place(training_row),
                                   label_width, Align::right};

// The height is 0 because only the corner and the width are used.
constexpr Rect training_note{610, row_y(training_row) + 10, 550, 0};
/// Two cards show what the art toggle does.
constexpr Point samples_place{760, 370};
constexpr CardNumber sample_card{95};

/// Turns one setting on and off.
class SwitchButton : public Button {
public:
    // The base class gets no picture, as which_ is not yet initialised at that point; show_setting
    // chooses one in the body.
    SwitchButton(Context& game, Switch which)
        : Button(game, Sprite::none, [this] { toggle(); }), which_(which) {
        label = switch_label;
        show_setting();
    }

private:
    void toggle() {
        // which_.value is a pointer to a member of the settings, so one class serves all three
        // switches. The reference means that the flip changes the shared setting itself.
        bool& on = game().settings.*which_.value;
        on = !on;
        // The setting in memory has already changed here and stays changed whatever the save edit
        // returns.
        edit_save(game(), [&](SaveFile& file) { save_switch(file, which_, on); });
        show_setting();
        // Called for every switch, after the flip, so that it reads the new value. The click sound
        // comes last and is likewise played under the new settings.
        apply_music_setting(game());
        play_sound(game(), sound::set_card);
    }

    void show_setting() {
        sprite = game().settings.*which_.value ? sprites().switch_on : sprites().switch_off;
    }

    Switch which_;
};

class OptionsController : public GameObject {
public:
    using GameObject::GameObject;

    void on_create() override {
        depth = depth_of::panels;
        game().spawn<SwitchButton>(obj_training, small_control_place(training_row),
                                   training_switch);
        game().spawn<SwitchButton>(obj_sounds, small_control_place(sounds_row), sounds_switch);
        game().spawn<SwitchButton>(obj_music, small_control_place(music_row), music_switch);
        game().spawn<ArtToggle>(obj_hd_but, small_control_place(art_row));
        game().spawn<Button>(obj_lang_b, {control_x, row_y(language_row)}, sprites().button,
                             [this] { switch_language(); });
        game()
            .spawn<Button>(obj_reset, {control_x, row_y(reset_row)}, sprites().button,
                           [this] { offer_reset(); })
            .set_caption(words().reset);
    }

    void on_draw(Canvas& canvas) const override {
        draw_title(canvas, game(), words().word_options);
        draw_panel(canvas, sprites(), panel);
        canvas.paragraph(words().word_trainig_message, training_note.corner(),
                         {fonts().body, Align::left, training_note.w, color::muted});
        draw_label(canvas, words().language_label, language_row);
        draw_label(canvas, words().reset_label, reset_row);
        // The samples and label of the art row must stay below this return, and rows that are
        // always shown above it. Without the toggle the row remains empty.
        if (!world().exists(obj_hd_but)) return;

        draw_label(canvas, words().hd_art, art_row);
        canvas.sprite(sprites().c[sample_card].blue, samples_place);
        canvas.sprite(sprites().c[sample_card].red, samples_place + Point{card_size.w + 24, 0});
    }

private:
    void draw_label(Canvas& canvas, const std::string& text, Row row) const {
        // Right-aligned text ends at label_edge, so labels of different lengths in different
        // languages keep the same gap to their controls.
        canvas.text(text, label_place(row), {fonts().large, Align::right, label_width});
    }

    void switch_language() {
        Settings& settings = game().settings;
        settings.lang = next_language(settings.lang);
        // Must follow the change of settings.lang, from which the texts are loaded. The labels
        // drawn through words() then change with the next drawing.
        game().words = load_language(settings);
        edit_save(game(), [&](SaveFile& file) { save_language(file, settings.lang); });
    }

    void offer_reset() {
        ask(words().word_reset_cards, [this] {
            // The game restarts only once the reset is stored; otherwise the present game goes on.
            if (edit_save(game(), reset_cards)) clearandrestart(game());
        });
    }
};

} // namespace

void furnish_options(Context& game) {
    add_background(game, game.sprites.background_hall);
    game.spawn<OptionsController>(options_controller, {});
    add_back_button(game);
}

} // namespace tessarim
