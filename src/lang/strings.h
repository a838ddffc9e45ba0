#pragma once

#include <array>
#include <string>

namespace tessarim {

/// A string that cannot be left out: a language that lacks one does not compile.
struct Text : std::string {
    Text(const char* text) : std::string(text) {}
    Text(std::string text) : std::string(std::move(text)) {}
};

/// "LEVEL 12"
inline std::string numbered(const Text& text, int number) {
    return text + ' ' + std::to_string(number);
}

constexpr std::size_t tutorial_lines = 29;

/// Every text of the game in one language.
struct Strings {
    // Labels of buttons, the main menu and the lobby
    Text word_language;
    Text word_tr_on;
    Text word_tr_off;
    Text word_online;
    Text word_battle;
    Text word_random;
    Text word_challenge;
    Text word_cards;
    Text word_options;
    Text word_shop;
    Text word_tutorial;
    Text word_back;
    Text word_save;
    Text word_quick;
    Text word_host;
    Text word_client;
    Text word_my_cards;
    Text word_selected;
    Text word_training;
    Text word_sounds;
    Text word_music;
    Text word_choose_cards;
    Text word_registration;
    Text word_add_message;
    Text word_your_power;
    Text word_status_ready;
    Text word_players_in_search;
    Text word_status_waiting;
    Text word_id;
    Text word_status_connecting;
    Text word_status_searching;
    Text word_chat;
    Text word_announcement;
    Text word_register_phrase;

    // Messages
    Text word_reset_cards;
    Text word_start_random;
    Text word_client_enter_id;
    Text word_punish_text;
    Text word_online_punish_text;
    Text word_trainig_message;
    Text word_enter_mess;

    // The tutorial
    Text tutorial_title;
    /// A sentence may run on from one line into the next.
    std::array<Text, tutorial_lines> tutorial_m;

    // Beside the tutorial's pictures
    Text north;
    Text east;
    Text south;
    Text west;
    Text elements_hint;

    // Buttons of dialogs
    Text ok;
    Text yes;
    Text no;
    Text cancel;

    // Options
    Text language_label;
    Text hd_art;
    Text reset_label; ///< beside the button that resets the collection
    Text reset;       ///< on that button

    // Deck menu and shop
    Text deck_hint;
    Text deck_saved;
    Text shop_hint;
    Text owned;      ///< followed by ": " and the number of copies
    Text card_level; ///< followed by a number

    // Levels and the challenge ladder
    Text level; ///< followed by a number
    Text levels_hint;
    Text level_locked;
    Text step; ///< of the ladder, followed by a number
    Text lent_deck;
    Text challenge_hint;
    Text reward;
    Text play;
    Text too_few_cards;

    // A match and its result
    Text your_turn;
    Text opponent_turn;
    Text victory;
    Text defeat;
    Text draw; ///< neither side has won
    Text pick_card;
    Text card_won;
    Text card_lost;
    Text no_exchange;
    Text training_result;
    Text draw_awaits;
    Text added_to_collection; ///< below one card or five
    Text rescue;              ///< Marl is the currency

    // The save file
    Text save_failed;    ///< followed by the reason
    Text save_set_aside; ///< followed by its name
    Text save_repaired;  ///< what could be read was kept; followed by where the old file is

    // Online
    Text no_answer;     ///< followed by its address
    Text needs_libcurl; ///< followed by why it could not be loaded
    Text no_such_room;
    Text server_busy;
    Text lobby_hint; ///< names the buttons by their labels
    Text cancel_hint;
    Text reconnecting;
    Text opponent_away;
    Text opponent_picks;
    Text awaiting_server;
    Text opponent_forfeited;
    Text you_forfeited;
    Text no_result; ///< the heading of a match that broke off
    Text cut_off;
    Text ended_by_server; ///< it answers, but holds the match no more
    Text late_win;
    Text late_loss;
};

} // namespace tessarim
