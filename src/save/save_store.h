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

    /// What was found of a damaged file at the start.
    struct Damage {
        /// Where the old file was kept.
        std::filesystem::path copy;
        /// Whether what could be read was kept, rather than a new game seeded.
        bool repaired;
    };

    /// Seeds the file at the first start, and removes what a killed game left beside it. A file in
    /// which entries are missing or unreadable, or appear twice, is first kept under a new name,
    /// which is returned; then a file in which some entry passes has the others written anew, and
    /// one in which none does is seeded. Where the old file cannot be kept, nothing is written
    /// over it.
    std::optional<Damage> prepare();

    SaveFile open();
    /// Stores the changes, all or nothing. False if the file is still the old one.
    bool close(const SaveFile& file);

    /// Before a stake is written, stores beside the file a copy with `decide` done to it, and keeps
    /// it up to date for as long as the file holds a stake. So a decided match can clear its stake
    /// when nothing more can be written: renaming needs no room on the disk. False, and told, if
    /// the copy cannot be stored; then no stake may be written.
    bool keep_decided(std::function<void(SaveFile&)> decide);
    /// Puts that copy in the file's place. False if there is none or it cannot be moved; then the
    /// match's end is owed, and goes into each file opened until one is stored.
    bool store_decided();
    /// Removes the copy, for a stake that was not written after all.
    void drop_decided();
    /// Stores a match's end that is owed, as the game must before it closes or stakes another
    /// match. False, and told, if it is owed still.
    bool store_owed();

private:
    void remove_leftovers(const SaveFile& file) const;
    /// Under the next free name, as a second name for the file, which needs no room, or else as a
    /// copy; or under the name that keeps it already. Nothing if neither can be made.
    std::optional<std::filesystem::path> keep_damaged();
    struct DamagedName {
        std::filesystem::path name;
        bool keeps_the_file;
    };
    /// The first name that is free or that keeps the file already: a repair that could not be
    /// stored, on a full disk say, finds the same damage at the next start.
    DamagedName damaged_name() const;
    bool keeps_the_file(const std::filesystem::path& name) const;
    /// Beside the file that the path names, for a rename within one file system.
    std::filesystem::path decided_path() const;
    void follow_stake(const std::string& stored);
    /// Replaces the copy whole; where that fails, the one before stays.
    std::error_code write_decided(const std::string& stored);

    std::filesystem::path path_;
    GuardStrings guards_;
    Disk& disk_;
    FailureHandler on_failure_;
    Descriptor lock_;
    /// As last read or written; the game goes on with it if the file can no longer be read.
    std::optional<std::string> content_;
    std::error_code read_error_;
    /// Why a damaged file could not be kept; it must then not be replaced.
    std::error_code unkept_;
    std::function<void(SaveFile&)> decide_;
    /// The content of the decided copy, once it is on the disk.
    std::optional<std::string> decided_;
    /// A match was decided, and neither its end nor the copy could be stored: a disk that refuses
    /// writes cannot even rename.
    bool decision_owed_ = false;
};

/// Runs `change` within one opening of the save file. If that cannot be stored, the balance in
/// memory goes back too, and the result is false.
bool edit_save(Context& game, const std::function<void(SaveFile&)>& change);
/// Runs `change`, which writes a stake, once the copy that `decide` makes for the match's end is
/// stored. False, with no stake written, if either cannot be stored.
bool stake_in_save(Context& game, std::function<void(SaveFile&)> decide,
                   const std::function<void(SaveFile&)>& change);

} // namespace tessarim
