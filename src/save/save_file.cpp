/*
 * Reads and writes save entries that are each paired with a guard, an MD5 digest over a guard
 * string and the value. A GuardedEntry names the place and the guard string, the Ini gives the
 * stored text, and guard_of computes what check compares. Writes change the Ini in memory, value
 * and guard together. Where the text holds twins, the constructor picks passing pairs before
 * anything is read. is_readable looks at form alone, not at whether a guard fits.
 */
#include "save/save_file.h"

#include <algorithm>
#include <charconv>

#include "save/stakes.h"

namespace tessarim {
namespace {

constexpr const char* guard_section = "key";
constexpr const char* slot_section = "settings";

std::string key_of(DeckSlot slot) {
    return "set_" + std::to_string(slot.value());
}

// Sets no limit on length: 9999999999 is a number here and counts as readable, though number_in
// refuses it.
bool is_number(std::string_view text) {
    return !text.empty() && std::ranges::all_of(text, [](char c) { return c >= '0' && c <= '9'; });
}

/// The form of what a deck slot holds: nothing, or a card's key, though the card may not exist.
bool is_slot_text(std::string_view text) {
    return text.empty() || (text.front() == 'c' && is_number(text.substr(1)));
}

std::optional<int> number_in(const std::string& text) {
    const char* const end = text.data() + text.size();
    unsigned value = 0;
    // Parsing as unsigned refuses a minus sign, and the end test refuses trailing text such as
    // 12x. Leading zeros pass: 007 gives 7.
    const auto parsed = std::from_chars(text.data(), end, value);
    if (parsed.ec != std::errc() || parsed.ptr != end || value > SaveFile::largest_number)
        return std::nullopt;
    return static_cast<int>(value);
}

bool is_guard(const std::optional<std::string>& text) {
    const auto is_digit = [](char c) { return (c >= '0' && c <= '9') || (c >= 'a' && c <= 'f'); };
    return text && text->size() == 32 && std::ranges::all_of(*text, is_digit);
}

} // namespace

namespace entry {

GuardedEntry balance() {
    return {"value", "m_n", &GuardStrings::money, ""};
}

// The card's key goes into the guard text, so equal counts of two cards have different guards.
GuardedEntry count(CardNumber card) {
    return {"value", card_key(card), &GuardStrings::money, card_key(card)};
}

GuardedEntry level(Level level) {
    const std::string number = std::to_string(level.value());
    return {"levels", "level_" + number, &GuardStrings::level, number};
}

GuardedEntry challenge() {
    return {"levels", "challenge", &GuardStrings::level, "challenge"};
}

GuardedEntry owed(Draw draw) {
    const char* key = draw == Draw::buy_2 ? "buy_2" : "buy_4";
    return {"owed", key, &GuardStrings::money, key};
}

// An entry left out here would be neither seeded, checked for wholeness nor repaired by the loops
// over this list. Deck slots and the match entries are handled apart.
std::vector<GuardedEntry> all() {
    std::vector<GuardedEntry> entries{balance()};
    for (const CardNumber card : CardNumber::all()) entries.push_back(count(card));
    for (const Level number : Level::all()) entries.push_back(level(number));
    entries.insert(entries.end(), {challenge(), owed(Draw::buy_2), owed(Draw::buy_4)});
    return entries;
}

} // namespace entry

// Keeps a reference to guards, which must outlive this object.
SaveFile::SaveFile(const std::string& text, const GuardStrings& guards)
    : ini_(text), guards_(guards) {
    if (ini_.has_flaws()) choose_passing_twins();
}

// A missing value counts as 0, so it passes only with a guard made for 0 beside it.
std::optional<int> SaveFile::check(const GuardedEntry& entry) const {
    const std::optional<int> value = stored_number(entry);
    if (value && ini_.read(guard_section, entry.key) == guard_of(entry, *value)) return value;
    return std::nullopt;
}

SaveFile::Update SaveFile::guarded_update(const GuardedEntry& entry, int change) {
    const int stored = stored_number(entry).value_or(0);
    // A balance of 300 and a change of -500 give -200, which is returned but not written. Near the
    // cap, 999,999,900 and +500 are written as 999,999,999.
    const int value = std::min(stored + change, largest_number);
    // At the cap a gain changes nothing, and must not be paid for.
    const bool allowed = check(entry) && value >= 0 && (value != stored || change == 0);
    if (allowed) guarded_write(entry, value);
    return {value, allowed};
}

void SaveFile::guarded_write(const GuardedEntry& entry, int value) {
    assert(value >= 0 && value <= largest_number);
    ini_.write(entry.section, entry.key, std::to_string(value));
    ini_.write(guard_section, entry.key, guard_of(entry, value));
}

std::optional<std::string> SaveFile::check_text(const GuardedEntry& entry) const {
    const std::optional<std::string> text = ini_.read(entry.section, entry.key);
    if (text && ini_.read(guard_section, entry.key) == guard_of(entry, *text)) return text;
    return std::nullopt;
}

void SaveFile::guarded_write_text(const GuardedEntry& entry, const std::string& text) {
    ini_.write(entry.section, entry.key, text);
    ini_.write(guard_section, entry.key, guard_of(entry, text));
}

bool SaveFile::has_damaged_guard(const GuardedEntry& entry) const {
    const std::optional<std::string> guard = ini_.read(guard_section, entry.key);
    return guard && !is_guard(guard);
}

std::optional<std::string> SaveFile::check(DeckSlot slot) const {
    // A missing slot reads as empty text, like a slot written without a card, but it still needs
    // the guard for that text.
    const std::string text = ini_.read(slot_section, key_of(slot)).value_or("");
    if (ini_.read(guard_section, key_of(slot)) == guard_of(slot, text)) return text;
    return std::nullopt;
}

std::optional<CardNumber> SaveFile::unchecked_card(DeckSlot slot) const {
    return card_of_key(ini_.read(slot_section, key_of(slot)).value_or(""));
}

void SaveFile::guarded_write(DeckSlot slot, std::optional<CardNumber> card) {
    const std::string text = card ? card_key(*card) : "";
    ini_.write(slot_section, key_of(slot), text);
    ini_.write(guard_section, key_of(slot), guard_of(slot, text));
}

// One passing entry is enough to show that these guard strings fit the file, which has prepare
// repair it instead of starting afresh.
bool SaveFile::any_entry_passes() const {
    const auto passes = [this](const auto& entry) { return check(entry).has_value(); };
    return std::ranges::any_of(entry::all(), passes) ||
           std::ranges::any_of(DeckSlot::all(), passes);
}

bool SaveFile::is_whole() const {
    return !ini_.has_flaws() && std::ranges::all_of(entry::all(), [this](const auto& entry) {
        return is_readable(entry);
    }) && std::ranges::all_of(DeckSlot::all(), [this](DeckSlot slot) {
        return is_readable(slot);
    }) && match_is_whole(*this);
}

void SaveFile::make_whole() {
    // Marks a text with twins as changed, so that it is written anew even if each entry can be
    // read.
    ini_.drop_flaws();
    for (const GuardedEntry& entry : entry::all()) {
        // A readable entry whose guard does not fit is left as it is, and goes on failing check.
        if (!is_readable(entry)) guarded_write(entry, 0);
    }
    for (const DeckSlot slot : DeckSlot::all()) {
        if (!is_readable(slot)) guarded_write(slot, std::nullopt);
    }
    make_match_whole(*this);
}

bool SaveFile::is_there(const char* section, const std::string& key) const {
    return ini_.read(section, key) && is_guard(ini_.read(guard_section, key));
}

bool SaveFile::is_readable(const GuardedEntry& entry) const {
    return is_there(entry.section, entry.key) && is_number(*ini_.read(entry.section, entry.key));
}

bool SaveFile::is_readable(DeckSlot slot) const {
    return is_there(slot_section, key_of(slot)) &&
           is_slot_text(*ini_.read(slot_section, key_of(slot)));
}

void SaveFile::choose_passing_twins() {
    for (const GuardedEntry& entry : entry::all()) {
        choose_passing(entry.section, entry.key, [&](const std::string& text) {
            const std::optional<int> value = number_in(text);
            // The guard is made from the parsed number, as in check, so 007 is tried as 7.
            return value ? std::optional(guard_of(entry, *value)) : std::nullopt;
        });
    }
    for (const DeckSlot slot : DeckSlot::all()) {
        choose_passing(slot_section, key_of(slot),
                       [&](const std::string& text) { return guard_of(slot, text); });
    }
}

void SaveFile::choose_passing(
    const char* section, const std::string& key,
    const std::function<std::optional<std::string>(const std::string&)>& guard) {
    const std::vector<std::string> values = ini_.read_all(section, key);
    const std::vector<std::string> guards = ini_.read_all(guard_section, key);
    if (values.size() < 2 && guards.size() < 2) return;
    // The latest value is tried first, against all the guards, since its guard may stand at
    // another place among the twins. With values 300 and 500 and a guard for 300 alone, 500 fails
    // and 300 is chosen.
    for (auto value = values.rbegin(); value != values.rend(); ++value) {
        const std::optional<std::string> passing = guard(*value);
        if (passing && std::ranges::find(guards, *passing) != guards.end()) {
            ini_.choose(section, key, *value);
            ini_.choose(guard_section, key, *passing);
            return;
        }
    }
}

std::optional<int> SaveFile::stored_number(const GuardedEntry& entry) const {
    return number_in(ini_.read(entry.section, entry.key).value_or("0"));
}

std::string SaveFile::guard_of(const GuardedEntry& entry, const std::string& text) const {
    // For level 3 with the value 1, the digest covers the level string followed by 31. Another
    // order of the parts would fail the guards already stored.
    return md5_hex(guards_.*entry.guard_string + entry.key_part + text);
}

std::string SaveFile::guard_of(const GuardedEntry& entry, int value) const {
    return guard_of(entry, std::to_string(value));
}

std::string SaveFile::guard_of(DeckSlot slot, const std::string& text) const {
    return md5_hex(guards_.set[slot] + text);
}

} // namespace tessarim
