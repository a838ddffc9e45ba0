#pragma once

#include <string>
#include <vector>

#include "rules/position.h"
#include "runtime/instance.h"

// The variables that all objects share, grouped by subject.

namespace tessarim {

struct Settings {
    std::string lang{};
    /// Matters on Android alone, where "none" renames the game and "dev" allows the art toggle.
    std::string developer_stat = "none";
    bool on_android = false;
    /// The game server's base address.
    std::string serv_host{};
    bool training_on = false;
    bool sounds_on = true;
    bool music_on = true;
};

/// Which screen the card objects are on; they behave differently on each.
struct ScreenFlags {
    bool select_cards = false; ///< the deck menu is up
    bool game_begin = false;   ///< a match is being played
    bool shop = false;
};

struct Pages {
    int xcount = 0;       ///< of the level select, 0 to 11
    int xcount_cards = 1; ///< of the deck menu's strip, 1 to 28
    int shop_page = 0;    ///< 0 to 13
};

struct Wallet {
    int money = 0;      ///< the balance in Marl
    int up_money = 0;   ///< the bonus of the last card-and-currency draw
    int draw_coins = 0; ///< the last reward screen: 1 a card and coins, 2 five cards
};

struct CardGlobals {
    /// Each card's place on the collection strip.
    Table<CardNumber, double> x;
    /// Whether a press has taken up a copy of the card.
    Table<CardNumber, bool> pressed;
    /// The copy that the last press on the card picked.
    Table<CardNumber, InstanceId> high_id;
    /// Spare copies, as the shop shows them.
    Table<CardNumber, int> cnt;

    /// Where the held card stood in the hand.
    double old_x = 0;
    double old_y = 0;
    double old_depth = 0;

    /// The slots of the deck menu, until they are saved.
    Deck pre_set;
};

/// A slot of the opponent's hand: a card index, with 1000 more once it is played, or below 0 for
/// no card.
class HandEntry {
public:
    constexpr HandEntry() = default;
    constexpr HandEntry(CardIndex card) : value_(card.value()) {}

    constexpr int value() const { return value_; }
    /// The card, as long as it has not been played.
    constexpr std::optional<CardIndex> in_hand() const { return CardIndex::checked(value_); }

    constexpr void mark_played() { value_ += played_mark; }
    constexpr void remove_mark() { value_ %= played_mark; }

private:
    static constexpr int played_mark = 1000;
    int value_ = -1;
};

/// The values of level_number for matches that are no level.
constexpr int online_level_number = 0;
constexpr int random_level_number = 777;
constexpr int challenge_level_number = 888;

/// How far the exchange of a card after a match has come.
enum class Exchange { none, due, laid_out };

struct MatchGlobals {
    // What the match is played with; written before its room is entered.
    int level_number = 0;
    Deck set;
    Table<HandSlot, HandEntry> comp_c;

    Sprite opponent_portrait = Sprite::none;
    /// The match as it stands: the board, what each side has yet to play, and whose turn it is.
    /// The match controller alone changes it, once for each move; everything else reads it.
    Position position;
    /// Who placed the card on each field, whoever holds it now.
    Table<Field, Owner> field_control;

    Exchange take_c = Exchange::none; ///< of the card that the player loses
    Exchange win_c = Exchange::none;  ///< of the card that the player wins
};

struct OnlineGlobals {
    /// 0 when no online match runs, else 1 for the host and 2 for the client.
    int online_host_or_client = 0;
    std::string online_room_id{};
    /// Proves the seat to the server. Never shown, logged or saved.
    std::string seat_token{};

    std::string online_players = "0";
    int online_hosts = 0; ///< players in search
    int power_hand = 0;

    /// The chat and the announcement, as the lobby broke them into lines.
    std::vector<std::string> chat_lines{};
    std::vector<std::string> announcement_lines{};
    /// For each of the lobby's buttons, whether what it started is under way.
    struct Waiting {
        bool host = false;
        bool client = false;
        bool quick = false;
    } ready_or_not{};
};

/// What resolution_change made of the display.
struct DisplayGlobals {
    double width = 0;
    double height = 0;
    double base_w = logical_screen.w;
    double base_h = logical_screen.h;
    double view_width = logical_screen.w;
    double view_height = logical_screen.h;
    /// While view_width is over 1280, the camera's left edge stands at -diff_w / 4.
    double diff_w = 0;
    double diff_h = 0;
};

} // namespace tessarim
