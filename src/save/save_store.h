#pragma once

#include <functional>

#include "game/context.h"
#include "save/disk.h"
#include "save/save_file.h"

namespace tessarim {

/// The save folder, which one game holds for as long as it runs.
class SaveStore {
public:
    /// Is given the reason whenever changes could not be stored.
    using FailureHandler = std::function<void(const std::string&)>;

    /// Throws, and touches nothing, if another game holds the folder, the folder cannot be written,
    /// or the file cannot be read.
    SaveStore(const std::filesystem::path& folder, GuardStrings guards, Disk& disk,
              FailureHandler on_failure);

    /// Seeds the file at the first start. A file in which no entry passes is first set aside, and
    /// its new name returned; so is a copy of one in which entries are missing or unreadable,
    /// which are then written anew.
    std::optional<std::filesystem::path> prepare();

    SaveFile open();
    /// Stores the changes, all or nothing. False if the file is still the old one.
    bool close(const SaveFile& file);

    /// For as long as the file holds a stake, keeps beside it a copy with `decide` done to it, so
    /// that a decided match can clear its stake when nothing more can be written: renaming needs
    /// no room on the disk.
    void keep_decided(std::function<void(SaveFile&)> decide);
    /// Puts that copy in the file's place. False if there is none or it cannot be moved.
    bool store_decided();

private:
    std::filesystem::path set_aside() const;
    std::filesystem::path next_damaged_name() const;
    /// Beside the file that the path names, for a rename within one file system.
    std::filesystem::path decided_path() const;
    void follow_stake(const std::string& stored);

    std::filesystem::path path_;
    GuardStrings guards_;
    Disk& disk_;
    FailureHandler on_failure_;
    Descriptor lock_;
    /// As last read or written; the game goes on with it if the file can no longer be read.
    std::optional<std::string> content_;
    std::error_code read_error_;
    std::function<void(SaveFile&)> decide_;
    /// The content of the decided copy, once it is on the disk.
    std::optional<std::string> decided_;
};

/// Runs `change` within one opening of the save file. If that cannot be stored, the balance in
/// memory goes back too, and the result is false.
bool edit_save(Context& game, const std::function<void(SaveFile&)>& change);

} // namespace tessarim
