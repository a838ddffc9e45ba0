#pragma once

#include <filesystem>
#include <functional>
#include <map>
#include <vector>

#include "save/save_file.h"

namespace tessarim::test {

Deck deck_of(const std::vector<int>& numbers);

/// A temporary save folder, which tests prepare and inspect from outside the game.
class SaveFolder {
public:
    /// By "section/key".
    using Entries = std::map<std::string, std::string>;

    SaveFolder();
    SaveFolder(const SaveFolder&) = delete;
    ~SaveFolder();

    const std::filesystem::path& path() const { return path_; }
    std::filesystem::path file() const { return path_ / "Init.ini"; }
    const GuardStrings& guards() const { return guards_; }

    std::string text() const;
    void set_text(const std::string& text) const;
    SaveFile read() const { return {text(), guards_}; }

    /// Changes the file, which is first seeded if there is none.
    void edit(const std::function<void(SaveFile&)>& change) const;
    void set(const GuardedEntry& entry, int value) const;
    void set_deck(const std::vector<int>& numbers) const;
    /// Changes a value and leaves its guard as it was.
    void tamper(const GuardedEntry& entry, const std::string& value) const;

    /// Every entry but the guards.
    Entries entries() const;
    Entries changes_since(const Entries& before) const;
    bool passes_all_guards() const;

private:
    std::filesystem::path path_;
    GuardStrings guards_;
};

} // namespace tessarim::test
