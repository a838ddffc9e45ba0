#pragma once

#include "rules/card.h"
#include "runtime/rooms.h"

// The names of all rooms and objects, so that any folder can create or find any of them.

namespace tessarim {

namespace room {
constexpr RoomId start = "start";
constexpr RoomId menu = "menu";
constexpr RoomId options = "options";
constexpr RoomId tutorial = "tutorial";
constexpr RoomId deck = "deck";
constexpr RoomId shop = "shop";
constexpr RoomId levels = "levels";
constexpr RoomId challenge = "challenge";
constexpr RoomId lobby = "lobby";
constexpr RoomId game = "game";
} // namespace room

/// The layer with the board, which the result screens hide.
constexpr std::string_view board_layer = "Backgrounds_1";

/// The family of the player's (blue) cards.
constexpr ObjectId obj_c{"obj_c"};
/// The family of the opponent's (red) cards.
constexpr ObjectId obj_c_c{"obj_c_c"};

/// The player card of a card.
constexpr ObjectId mass_p(CardIndex card) {
    return {obj_c.family, number_of(card).value()};
}

/// The opponent card of a card.
constexpr ObjectId mass(CardIndex card) {
    return {obj_c_c.family, number_of(card).value()};
}

/// The card that an instance shows, if it is a player card.
inline std::optional<CardNumber> player_card_of(const Instance& instance) {
    if (instance.object().family != obj_c.family) return std::nullopt;
    return CardNumber(instance.object().member);
}

// On several screens
constexpr ObjectId lang_controller{"lang_controller"};
constexpr ObjectId balance_controller{"balance_controller"};
constexpr ObjectId obj_back_b{"obj_back_b"};
constexpr ObjectId obj_ok{"obj_ok"};
constexpr ObjectId obj_page_left{"obj_page_left"};
constexpr ObjectId obj_page_right{"obj_page_right"};
constexpr ObjectId obj_page_bar{"obj_page_bar"};

// Main menu and reward screen
constexpr ObjectId menu_controller{"menu_controller"};
constexpr ObjectId obj_play{"obj_play"};
constexpr ObjectId obj_random_play{"obj_random_play"};
constexpr ObjectId obj_challenge{"obj_challenge"};
constexpr ObjectId obj_online{"obj_online"};
constexpr ObjectId obj_cards{"obj_cards"};
constexpr ObjectId obj_shop{"obj_shop"};
constexpr ObjectId obj_tutorial{"obj_tutorial"};
constexpr ObjectId obj_options{"obj_options"};
constexpr ObjectId obj_exit{"obj_exit"};
constexpr ObjectId obj_logo{"obj_logo"};
constexpr ObjectId obj_logo_2{"obj_logo_2"};
constexpr ObjectId obj_menu_lines{"obj_menu_lines"};
constexpr ObjectId obj_must_choose{"obj_must_choose"};
constexpr ObjectId reward_controller{"reward_controller"};
constexpr ObjectId obj_coins{"obj_coins"};

// Options and tutorial
constexpr ObjectId options_controller{"options_controller"};
constexpr ObjectId obj_training{"obj_training"};
constexpr ObjectId obj_sounds{"obj_sounds"};
constexpr ObjectId obj_music{"obj_music"};
constexpr ObjectId obj_lang_b{"obj_lang_b"};
constexpr ObjectId obj_hd_but{"obj_hd_but"};
constexpr ObjectId obj_reset{"obj_reset"};
constexpr ObjectId tutorial_controller{"tutorial_controller"};

// Deck menu and shop
constexpr ObjectId deck_controller{"deck_controller"};
constexpr ObjectId obj_my_cards{"obj_my_cards"};
constexpr ObjectId obj_selected{"obj_selected"};
constexpr ObjectId obj_save_cards{"obj_save_cards"};
constexpr ObjectId obj_back{"obj_back"};
constexpr ObjectId obj_progress_line{"obj_progress_line"};
constexpr ObjectId shop_controller{"shop_controller"};
constexpr ObjectId obj_shop_title{"obj_shop_title"};

// Level select and challenge ladder
constexpr ObjectId levels_controller{"levels_controller"};
constexpr ObjectId obj_progress_line_2{"obj_progress_line_2"};
constexpr ObjectId challenge_controller{"challenge_controller"};
constexpr ObjectId obj_challenge_play{"obj_challenge_play"};
constexpr ObjectId obj_nocterra{"obj_nocterra"};
constexpr ObjectId obj_g_nocterra{"obj_g_nocterra"};

// Match and results
constexpr ObjectId match_controller{"match_controller"};
constexpr ObjectId elements_controller{"elements_controller"};
constexpr ObjectId score_controller{"score_controller"};
constexpr ObjectId obj_arrow_side{"obj_arrow_side"};
constexpr ObjectId obj_back_change{"obj_back_change"};
constexpr ObjectId obj_back_changev{"obj_back_changev"};
constexpr ObjectId obj_plus{"obj_plus"};
constexpr ObjectId obj_same{"obj_same"};
constexpr ObjectId obj_verdict{"obj_verdict"};
constexpr ObjectId result_controller{"result_controller"};
constexpr ObjectId win_card_controller{"win_card_controller"};
constexpr ObjectId lose_card_controller{"lose_card_controller"};
constexpr ObjectId obj_portrait{"obj_portrait"};
constexpr ObjectId obj_blank_card{"obj_blank_card"};

// Online
constexpr ObjectId online_controller{"online_controller"};
constexpr ObjectId status_controller{"status_controller"};
constexpr ObjectId obj_quick{"obj_quick"};
constexpr ObjectId obj_host{"obj_host"};
constexpr ObjectId obj_client{"obj_client"};
constexpr ObjectId obj_add{"obj_add"};

// These have labels, but no screen shows them: there are no accounts, and options save themselves
constexpr ObjectId obj_registration{"obj_registration"};
constexpr ObjectId obj_save{"obj_save"};

} // namespace tessarim
