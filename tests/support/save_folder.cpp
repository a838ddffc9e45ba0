/*
 * Gives a test a save file in a temporary folder of its own, which it can change and read from
 * outside the game. The setters and tamper hand their change to edit, which reads the file, alters
 * the parsed copy and writes all of it back. No contents are kept here between calls, so each look
 * sees what is on disk at that moment.
 */
#include "support/save_folder.h"

#include <algorithm>
#include <cstdlib>
#include <fstream>
#include <sstream>

#include "platform/system.h"
#include "save/save_store.h"

namespace tessarim::test {

// Takes at most as many numbers as a Deck has places, as transform writes one for each.
Deck deck_of(const std::vector<int>& numbers) {
    Deck deck;
    std::ranges::transform(numbers, deck.begin(), CardNumber::checked);
    return deck;
}

SaveFolder::SaveFolder() : guards_(load_guard_strings(data_folder() / "guards.ini")) {
    std::string pattern = std::filesystem::temp_directory_path() / "tessarim-XXXXXX";
    // mkdtemp fills in the Xs in place, so pattern holds the real name only after this call.
    if (!mkdtemp(pattern.data())) throw std::system_error(last_system_error(), pattern);
    path_ = pattern;
}

SaveFolder::~SaveFolder() {
    std::filesystem::remove_all(path_);
}

std::string SaveFolder::text() const {
    return read_file(file()).value_or("");
}

void SaveFolder::set_text(const std::string& text) const {
    std::ofstream(file(), std::ios::binary) << text;
}

void SaveFolder::edit(const std::function<void(SaveFile&)>& change) const {
    if (!exists(file())) {
        Disk disk;
        SaveStore(path_, guards_, disk, nullptr).prepare();
    }
    SaveFile opened = read();
    change(opened);
    set_text(opened.plain().text());
}

void SaveFolder::set(const GuardedEntry& entry, int value) const {
    edit([&](SaveFile& save) { save.guarded_write(entry, value); });
}

void SaveFolder::set_deck(const std::vector<int>& numbers) const {
    edit([&](SaveFile& save) {
        for (const DeckSlot slot : DeckSlot::all())
            save.guarded_write(slot, deck_of(numbers)[slot]);
    });
}

void SaveFolder::tamper(const GuardedEntry& entry, const std::string& value) const {
    edit([&](SaveFile& save) { save.plain().write(entry.section, entry.key, value); });
}

SaveFolder::Entries SaveFolder::entries() const {
    Entries found;
    std::istringstream lines(text());
    std::string section;
    for (std::string line; std::getline(lines, line);) {
        if (line.starts_with('[')) section = line.substr(1, line.size() - 2);
        const std::size_t equals = line.find(" = ");
        // Splits at the first separator, so "a = b = c" gives the key a and the value "b = c".
        if (equals != line.npos && section != "key")
            found[section + '/' + line.substr(0, equals)] = line.substr(equals + 3);
    }
    return found;
}

SaveFolder::Entries SaveFolder::changes_since(const Entries& before) const {
    Entries changes = entries();
    for (const auto& [key, value] : before) {
        // try_emplace keeps a value that is there and marks a missing one. With x=1 and y=2 before
        // and x=1 and z=3 now, x is erased, and y as (gone) and z=3 are left.
        if (changes.try_emplace(key, "(gone)").first->second == value) changes.erase(key);
    }
    return changes;
}

bool SaveFolder::passes_all_guards() const {
    const SaveFile save = read();
    const auto passes = [&](const auto& entry) { return save.check(entry).has_value(); };
    return std::ranges::all_of(entry::all(), passes) &&
           std::ranges::all_of(DeckSlot::all(), passes);
}

} // namespace tessarim::test
