#pragma once

#include <vector>

#include "save/save_file.h"

// What the save file remembers of a match, in case the game is closed before it is settled.

namespace tessarim {

/// The card that leaving the match under way would cost.
struct Stake {
    enum class Mode { level, random, online };

    Mode mode;
    CardNumber card;
};

void write_stake(SaveFile& file, Stake stake);
std::optional<Stake> read_stake(const SaveFile& file);
void clear_stake(SaveFile& file);
/// Takes the card of a match that was never finished, and returns what was at stake.
std::optional<Stake> collect_stake(SaveFile& file);

/// The cards that an online match may yet give the player, and those that it may take.
struct Prospects {
    std::vector<CardNumber> may_win;
    std::vector<CardNumber> may_lose;

    bool operator==(const Prospects&) const = default;
};

/// An online match whose outcome the server has yet to tell. The receipt only lets its holder
/// read that outcome, so it is no secret.
struct Claim {
    int hc;
    std::string receipt;
    /// None in a claim that an earlier version of the game wrote.
    std::optional<Prospects> prospects{};
};

void write_claim(SaveFile& file, const std::optional<Claim>& claim);
std::optional<Claim> read_claim(const SaveFile& file);

/// Whether the stake and the claim are there, each none or readable, as in every whole file.
bool match_is_whole(const SaveFile& file);
/// Writes anew, as none, the stake or the claim if it is missing or unreadable.
void make_match_whole(SaveFile& file);

} // namespace tessarim
