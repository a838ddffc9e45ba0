#pragma once

#include "game/context.h"

namespace tessarim {

/// What a won match has earned besides the card that the player takes.
struct Earnings {
    int marl = 0;
    /// Whether a reward draw waits on the main menu.
    bool draw = false;
    /// Whether a ladder step's reward card is already saved. A step cannot be played again, so
    /// its reward is kept the moment it is won, and closing the game before the click loses
    /// nothing.
    bool reward_saved = false;
};

/// What a result screen says around its cards.
struct ResultNotice {
    /// Nothing for a match that broke off.
    std::optional<Owner> winner;
    std::string caption;
    Earnings earnings{};
};

/// Lays the banner for a win, a loss or a draw over the full board.
void show_verdict(Context& game, Owner winner);

/// Hides the board and deactivates every instance but the caller.
void clear_table(Context& game, const Instance& caller);

/// Shows the notice in place of any earlier one.
void show_notice(Context& game, ResultNotice notice);

/// A whole result screen for a match in which no card changes hands.
void show_plain_result(Context& game, const Instance& caller, const ResultNotice& notice);

} // namespace tessarim
