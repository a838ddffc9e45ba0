#include "save/stakes.h"

#include <algorithm>
#include <sstream>

#include "save/collection.h"

namespace tessarim {
namespace {

constexpr const char* section = "match";
/// In the order of Stake::Mode.
constexpr std::array<std::string_view, 3> mode_names{"level", "random", "online"};

/// The one entry that can cost a card at the start has a guard over its mode and its card, so that
/// an edit of either takes nothing. Of its twins the last is read, as of an unguarded entry, so a
/// stake that was written and then cleared takes nothing either.
GuardedEntry stake_entry() {
    return {section, "stake", &GuardStrings::money, "stake"};
}

std::string words_of(const SaveFile& file, const char* key) {
    return file.plain().read(section, key).value_or("");
}

std::string list_of(const std::vector<CardNumber>& cards) {
    std::string list;
    for (const CardNumber card : cards) {
        if (!list.empty()) list += ',';
        list += card_key(card);
    }
    return list.empty() ? "-" : list;
}

std::optional<std::vector<CardNumber>> cards_in(const std::string& list) {
    std::vector<CardNumber> cards;
    if (list == "-") return cards;
    std::istringstream keys(list);
    for (std::string key; std::getline(keys, key, ',');) {
        const auto card = card_of_key(key);
        if (!card) return std::nullopt;
        cards.push_back(*card);
    }
    return cards;
}

/// "stake = level c12", whether or not it passes its guard.
std::optional<Stake> stake_in(const std::string& words) {
    std::string mode;
    std::string key;
    std::istringstream(words) >> mode >> key;
    const auto name = std::ranges::find(mode_names, mode);
    const auto card = card_of_key(key);
    if (name == mode_names.end() || !card) return std::nullopt;
    return Stake{static_cast<Stake::Mode>(name - mode_names.begin()), *card};
}

} // namespace

void write_stake(SaveFile& file, Stake stake) {
    const std::string mode(mode_names[static_cast<std::size_t>(stake.mode)]);
    file.guarded_write_text(stake_entry(), mode + ' ' + card_key(stake.card));
}

std::optional<Stake> read_stake(const SaveFile& file) {
    const std::optional<std::string> words = file.check_text(stake_entry());
    return words ? stake_in(*words) : std::nullopt;
}

void clear_stake(SaveFile& file) {
    file.guarded_write_text(stake_entry(), "");
}

std::optional<Stake> collect_stake(SaveFile& file) {
    const std::optional<Stake> stake = read_stake(file);
    if (stake && stake->mode == Stake::Mode::random) {
        take_from_collection(file, stake->card);
    } else if (stake) {
        take_from_deck(file, stake->card);
    }
    // One that fails its guard is no stake of a match that was left, and is gone as well.
    if (!words_of(file, "stake").empty()) clear_stake(file);
    return stake;
}

void write_claim(SaveFile& file, const std::optional<Claim>& claim) {
    std::string words;
    if (claim) words = std::to_string(claim->hc) + ' ' + claim->receipt;
    if (claim && claim->prospects) {
        words +=
            ' ' + list_of(claim->prospects->may_win) + ' ' + list_of(claim->prospects->may_lose);
    }
    file.plain().write(section, "claim", words);
}

std::optional<Claim> read_claim(const SaveFile& file) {
    // "claim = 1 <receipt> c3,c12 c5": it lists the cards that the player may win and those that it
    // may lose, or "-" for none.
    Claim claim{};
    std::istringstream words(words_of(file, "claim"));
    if (!(words >> claim.hc >> claim.receipt)) return std::nullopt;
    std::string may_win;
    std::string may_lose;
    if (!(words >> may_win >> may_lose)) return claim;
    const auto wins = cards_in(may_win);
    const auto losses = cards_in(may_lose);
    // Damaged lists allow nothing, rather than anything.
    claim.prospects = wins && losses ? Prospects{*wins, *losses} : Prospects{};
    return claim;
}

namespace {

bool is_none_or_readable(const SaveFile& file, const char* key, bool readable) {
    const std::optional<std::string> words = file.plain().read(section, key);
    return words && (words->empty() || readable);
}

/// An earlier version wrote no guard, so only one of the wrong form is damage.
bool has_whole_stake(const SaveFile& file) {
    const bool readable = stake_in(words_of(file, "stake")).has_value();
    return is_none_or_readable(file, "stake", readable) && !file.has_damaged_guard(stake_entry());
}

bool has_whole_claim(const SaveFile& file) {
    return is_none_or_readable(file, "claim", read_claim(file).has_value());
}

} // namespace

bool match_is_whole(const SaveFile& file) {
    return has_whole_stake(file) && has_whole_claim(file);
}

void make_match_whole(SaveFile& file) {
    if (!has_whole_stake(file)) clear_stake(file);
    if (!has_whole_claim(file)) write_claim(file, std::nullopt);
}

} // namespace tessarim
