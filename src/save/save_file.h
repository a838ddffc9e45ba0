#pragma once

#include <functional>
#include <vector>

#include "game/member.h"
#include "game/progress.h"
#include "save/guards.h"
#include "save/ini.h"

namespace tessarim {

/// Where a guarded value lies, and how its guard text begins; the value completes the text.
struct GuardedEntry {
    const char* section;
    std::string key;
    Member<GuardStrings, std::string> guard_string;
    std::string key_part;
};

/// The two reward draws, which are earned in a match and made on the main menu.
enum class Draw { buy_2, buy_4 };

namespace entry {
GuardedEntry balance();
/// The spare copies of a card: those that are not in the saved deck.
GuardedEntry count(CardNumber card);
GuardedEntry level(Level level);
GuardedEntry challenge();
/// How many draws of a kind the player has earned and not yet got.
GuardedEntry owed(Draw draw);

std::vector<GuardedEntry> all();
} // namespace entry

/// One opening of Init.ini. A read sees what earlier writes of the same opening wrote.
class SaveFile {
public:
    static constexpr int largest_number = 999'999'999;

    struct Update {
        /// The stored value plus the change, also when nothing was written.
        int value;
        bool written;
    };

    /// Of an entry that the text holds twice, the value that passes its guard is read.
    SaveFile(const std::string& text, const GuardStrings& guards);

    /// The value, if it is a whole number in range and passes its guard.
    std::optional<int> check(const GuardedEntry& entry) const;
    /// Writes only if the entry passes and the new value is not below 0. Above the largest number
    /// it writes that, unless that is what is stored already.
    Update guarded_update(const GuardedEntry& entry, int change);
    /// Writes the value with a fresh guard, whatever was there.
    void guarded_write(const GuardedEntry& entry, int value);

    /// The text of an entry whose value is no number, if it passes its guard.
    std::optional<std::string> check_text(const GuardedEntry& entry) const;
    void guarded_write_text(const GuardedEntry& entry, const std::string& text);
    /// Whether the entry's guard is there but of the wrong form, as only damage leaves it.
    bool has_damaged_guard(const GuardedEntry& entry) const;

    /// The slot's text, if it passes its guard.
    std::optional<std::string> check(DeckSlot slot) const;
    /// The card that a slot names, whether or not it passes.
    std::optional<CardNumber> unchecked_card(DeckSlot slot) const;
    void guarded_write(DeckSlot slot, std::optional<CardNumber> card);

    bool any_entry_passes() const;
    /// Whether each entry that the game always writes is there once, with a value of the right
    /// form and a guard of the right form, as it is in every file but a damaged one, whatever
    /// values were edited.
    bool is_whole() const;
    /// Writes anew, as empty, each entry that is missing or unreadable.
    void make_whole();

    /// For the entries that have no guard.
    Ini& plain() { return ini_; }
    const Ini& plain() const { return ini_; }

private:
    void choose_passing_twins();
    /// Has the value and the guard read be the latest pair of the key's twins that passes; where
    /// none does, the last ones stay.
    void choose_passing(const char* section, const std::string& key,
                        const std::function<std::optional<std::string>(const std::string&)>& guard);
    /// Whether a value is there, and a guard of the right form beside it.
    bool is_there(const char* section, const std::string& key) const;
    bool is_readable(const GuardedEntry& entry) const;
    bool is_readable(DeckSlot slot) const;
    std::optional<int> stored_number(const GuardedEntry& entry) const;
    std::string guard_of(const GuardedEntry& entry, const std::string& text) const;
    std::string guard_of(const GuardedEntry& entry, int value) const;
    std::string guard_of(DeckSlot slot, const std::string& text) const;

    Ini ini_;
    const GuardStrings& guards_;
};

} // namespace tessarim
