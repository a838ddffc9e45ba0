/*
 * Builds a game's shared state and defines what stands in each room. The constructor first makes
 * the runtime, save store, context and words, then registers the objects and rooms, and enters the
 * pending room last because a room must be defined before it can be entered. The start room clears
 * what an earlier run left in the context, collects a stake still lying in the save file and goes
 * on to the menu. The lobby and the online match are joined by one visit that the game owns.
 */
#include "app/game.h"

#include "cards/player_card.h"
#include "game/sounds.h"
#include "game/widgets.h"
#include "lang/lang_controller.h"
#include "lang/language.h"
#include "match/computer_match.h"
#include "match/opponent_card.h"
#include "online/lobby.h"
#include "online/online_match.h"
#include "online/settlement.h"
#include "online/status_controller.h"
#include "platform/system.h"
#include "save/options.h"
#include "save/stakes.h"
#include "screens/dialog_box.h"
#include "screens/display_sizing.h"
#include "screens/screens.h"

namespace tessarim {
namespace {

// Each source of the language overrides the one before: the system, the save file, then the
// command line. The command line must therefore be applied after load_options.
Settings settings_from(const Options& options, const SaveFile& file) {
    Settings settings{
        .lang = system_language(), .on_android = runs_on_android(), .serv_host = options.server};
    load_options(file, settings);
    settings.lang = options.lang.value_or(settings.lang);
    return settings;
}

/// From one reading of the save file. The words are loaded only after it.
Context first_context(const Options& options, Runtime& runtime, SaveStore& save, Strings& words) {
    const SaveFile file = save.open();
    return {runtime, save, words, load_sprites(runtime.sprites, art_setting(file)),
            settings_from(options, file)};
}

} // namespace

// The context binds a reference to words_ before words_ is constructed, so nothing may read it
// yet. words_ in turn needs the settings in context_, so the members must keep their order in the
// class.
Game::Game(const Options& options, Services services, Disk& disk)
    : runtime_(services, options.seed),
      save_(options.save_dir, load_guard_strings(data_folder() / "guards.ini"), disk,
            [this](const std::string& reason) {
                // Uses context_ and words_, which are constructed after save_, so it must not be
                // called before both exist.
                context_.tell(words_.save_failed + " (" + reason + ")");
            }),
      context_(first_context(options, runtime_, save_, words_)),
      words_(load_language(context_.settings)) {
    // start_up may have something to tell, so the view is set before a room is entered.
    runtime_.dialogs.set_view(std::make_unique<DialogBox>(context_));
    define_objects();
    define_rooms();
    follow_display();
    runtime_.rooms.enter_pending(runtime_.world);
}

void Game::close() {
    save_.store_owed();
}

void Game::follow_display() {
    const Size display = runtime_.graphics.display_size();
    if (display == fitted_display_) return;
    fitted_display_ = display;
    fit_display(context_);
}

/// The objects that lower folders create by their id.
void Game::define_objects() {
    context_.define<PlayerCard>(obj_c);
    context_.define<OpponentCard>(obj_c_c);
    context_.define<LoseCardController>(lose_card_controller);
    runtime_.world.define(obj_blank_card, [this] {
        return std::make_unique<Ornament>(context_, context_.sprites.card_back);
    });
    runtime_.world.define(obj_ok, [this] {
        auto ok = std::make_unique<Button>(context_, context_.sprites.button_ok,
                                           [this] { context_.go_to(room::menu); });
        // Read when the button is created, so the caption is in the language then in force.
        ok->set_caption(words_.ok);
        return ok;
    });
}

void Game::define_rooms() {
    // Defined without define_room, so no screen flags are cleared and no LangController is created
    // here.
    runtime_.rooms.define(room::start, [this] { start_up(); });
    define_room(room::menu, [](Context& game) {
        // Resets every online value but the player count. The role falls back to 0, so is_online()
        // is false from here on, and the room id and seat token are dropped.
        game.online = {.online_players = game.online.online_players};
        furnish_main_menu(game);
        game.spawn<StatusController>(status_controller, {});
    });
    define_room(room::options, furnish_options);
    define_room(room::tutorial, furnish_tutorial);
    define_room(room::deck, furnish_deck_menu);
    define_room(room::shop, furnish_shop);
    define_room(room::levels, furnish_level_select);
    define_room(room::challenge, furnish_challenge);
    define_room(room::lobby, [this](Context& game) { furnish_lobby(game, visit_); });
    define_room(room::game, [this](Context& game) {
        if (game.is_online()) {
            game.spawn<OnlineMatch>(match_controller, {}, visit_.match);
        } else {
            game.spawn<ComputerMatch>(match_controller, {});
        }
    });
}

void Game::define_room(RoomId room, std::function<void(Context&)> furnish) {
    runtime_.rooms.define(room, [this, furnish] {
        // Cleared before furnishing, so that flags of the last room do not linger and furnish can
        // set its own.
        context_.screen = {};
        context_.spawn<LangController>(lang_controller, {});
        furnish(context_);
    });
}

/// Runs at the start and again at every restart.
void Game::start_up() {
    if (const auto damage = save_.prepare()) {
        context_.tell(damage->repaired
                          ? words_.save_repaired + ' ' + damage->copy.string()
                          : words_.save_set_aside + ' ' + damage->copy.filename().string());
    }

    context_.pages = {};
    context_.cards = {};
    context_.match = {};
    // A balance that is missing or fails its check counts as 0.
    context_.wallet = {.money = save_.open().check(entry::balance()).value_or(0)};

    std::optional<Stake> forfeited;
    // The player is told of the loss only if a stake was found and the edit that collects it
    // succeeded.
    if (edit_save(context_, [&](SaveFile& file) { forfeited = collect_stake(file); }) &&
        forfeited) {
        context_.tell(forfeited->mode == Stake::Mode::online ? words_.word_online_punish_text
                                                             : words_.word_punish_text);
    }
    apply_music_setting(context_);
    context_.go_to(room::menu);
}

} // namespace tessarim
