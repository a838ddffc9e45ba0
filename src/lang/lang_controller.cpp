/*
 * Loads the words of the chosen language and writes them over the objects of whichever screen is
 * showing. Creation stores the words in the shared context, and each draw looks up which objects
 * exist and writes only the texts that belong to them. An object's place, font and width come from
 * its own LabelLayout, so the table here only pairs objects with words. The depth puts the labels
 * in front of buttons and cards but behind a moving card and the banners.
 */
#include "lang/lang_controller.h"

#include "game/layout.h"
#include "game/member.h"
#include "game/widgets.h"
#include "lang/language.h"
#include "lang/lobby_panel.h"

namespace tessarim {
namespace {

/// The objects that carry a label, and the word of each; their screens say where it goes.
constexpr std::pair<ObjectId, Member<Strings, Text>> labels[] = {
    {obj_online, &Strings::word_online},
    {obj_play, &Strings::word_battle},
    {obj_random_play, &Strings::word_random},
    {obj_challenge, &Strings::word_challenge},
    {obj_cards, &Strings::word_cards},
    {obj_options, &Strings::word_options},
    {obj_shop, &Strings::word_shop},
    {obj_tutorial, &Strings::word_tutorial},
    {obj_back_b, &Strings::word_back},
    {obj_save, &Strings::word_save},
    {obj_save_cards, &Strings::word_save},
    {obj_quick, &Strings::word_quick},
    {obj_host, &Strings::word_host},
    {obj_client, &Strings::word_client},
    {obj_my_cards, &Strings::word_my_cards},
    {obj_selected, &Strings::word_selected},
    {obj_training, &Strings::word_training},
    {obj_sounds, &Strings::word_sounds},
    {obj_music, &Strings::word_music},
    {obj_lang_b, &Strings::word_language},
    {obj_shop_title, &Strings::word_shop},
    {obj_must_choose, &Strings::word_choose_cards},
    {obj_registration, &Strings::word_registration},
    {obj_add, &Strings::word_add_message},
};

constexpr Point training_line_place{20, 20};
constexpr Point online_line_place{1050, 20};
constexpr double online_line_width = 215;
constexpr Point register_phrase_place{screen_middle, 20};

} // namespace

void LangController::on_create() {
    depth = depth_of::labels;
    game().words = load_language(game().settings);
}

void LangController::on_draw(Canvas& canvas) const {
    // The play button's presence decides whether these lines appear, so no room has to be checked.
    if (world().exists(obj_play)) draw_menu_lines(canvas);
    draw_labels(canvas);
    if (world().exists(obj_registration)) {
        canvas.text(words().word_register_phrase, register_phrase_place,
                    {fonts().small, Align::centre});
    }
    if (world().exists(online_controller)) draw_lobby_panel(canvas, game());
}

void LangController::draw_menu_lines(Canvas& canvas) const {
    canvas.text(game().settings.training_on ? words().word_tr_on : words().word_tr_off,
                training_line_place, {fonts().small});
    canvas.text(words().word_online + ":" + game().online.online_players, online_line_place,
                {.font = fonts().small, .max_width = online_line_width});
}

void LangController::draw_labels(Canvas& canvas) const {
    for (const auto& [object, text] : labels) {
        // Only the first instance of an object gets a label. The cast yields null for a null
        // pointer and for an object that is not an Ornament, and both are skipped.
        const auto* labelled = dynamic_cast<const Ornament*>(world().first(object));
        if (!labelled) continue;
        const LabelLayout& label = labelled->label;
        // The label shares its object's alpha, so it fades in and dims with it. With button_label,
        // a button at (24, 632) has its text centred on x 127, starting at y 647.
        canvas.text(
            words().*text, labelled->position + label.offset,
            {fonts().*label.font, label.align, label.max_width, color::white, labelled->alpha});
    }
}

} // namespace tessarim
