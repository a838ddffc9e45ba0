#include "save/save_store.h"

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <iostream>

#include "save/collection.h"
#include "save/stakes.h"

namespace tessarim {
namespace {

constexpr int start_money = 300;

int open_folder(const std::filesystem::path& folder) {
    std::error_code error;
    std::filesystem::create_directories(folder, error);
    const int descriptor = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (descriptor >= 0) return descriptor;
    throw std::system_error(error ? error : last_system_error(),
                            "cannot use the save folder " + folder.string());
}

void seed(SaveFile& file) {
    for (const GuardedEntry& each : entry::all()) file.guarded_write(each, 0);
    file.guarded_write(entry::balance(), start_money);
    file.guarded_write(entry::challenge(), ChallengeStep::first);
    reset_cards(file);
    clear_stake(file);
    write_claim(file, std::nullopt);
}

} // namespace

SaveStore::SaveStore(const std::filesystem::path& folder, GuardStrings guards, Disk& disk,
                     FailureHandler on_failure)
    : path_(folder / "Init.ini"),
      guards_(std::move(guards)),
      disk_(disk),
      on_failure_(std::move(on_failure)),
      lock_(open_folder(folder)) {
    // The system drops the lock with the process, so a killed game leaves none behind.
    if (::flock(lock_.number(), LOCK_EX | LOCK_NB) != 0 && errno == EWOULDBLOCK) {
        throw std::runtime_error("another game is already using the save folder " +
                                 folder.string());
    }
    // A game that could keep nothing would look as if it had been robbed at every start.
    if (disk_.check_writable(folder) != 0) {
        throw std::system_error(last_system_error(),
                                "cannot write in the save folder " + folder.string());
    }
    content_ = read_file(path_);
}

std::optional<std::filesystem::path> SaveStore::prepare() {
    SaveFile file = open();
    if (!file.any_entry_passes()) {
        std::optional<std::filesystem::path> old_file;
        if (content_) old_file = set_aside();
        SaveFile fresh = open();
        seed(fresh);
        close(fresh);
        return old_file;
    }
    if (file.is_whole()) return std::nullopt;

    // What is missing may still be found in the old file, so it must not be written over.
    const std::filesystem::path copy = next_damaged_name();
    if (const std::error_code error = write_whole_file(disk_, copy, *content_))
        throw std::system_error(error, "cannot keep a copy of the damaged " + path_.string());
    file.make_whole();
    close(file);
    return copy;
}

SaveFile SaveStore::open() {
    try {
        content_ = read_file(path_);
        read_error_.clear();
    } catch (const std::system_error& error) {
        read_error_ = error.code();
    }
    return {content_.value_or(""), guards_};
}

bool SaveStore::close(const SaveFile& file) {
    if (!file.plain().is_changed()) return true;

    // A file that could not be read may hold more than we know of, and must not be replaced.
    const std::string text = file.plain().text();
    const Replacement result =
        read_error_ ? Replacement{false, read_error_} : replace_file(disk_, path_, text);
    if (!result.done) {
        on_failure_(result.error.message());
        return false;
    }
    content_ = text;
    // The change is stored and in memory, and a power cut before the disk catches up is rare.
    if (result.error) {
        std::cerr << "tessarim: " << path_.string()
                  << " is saved, but may not survive a power cut: " << result.error.message()
                  << '\n';
    }
    follow_stake(text);
    return true;
}

void SaveStore::keep_decided(std::function<void(SaveFile&)> decide) {
    decide_ = std::move(decide);
}

bool SaveStore::store_decided() {
    if (!decided_) return false;
    const Replacement result = move_into_place(disk_, decided_path(), followed(path_));
    if (result.done) content_ = *decided_;
    decided_.reset();
    decide_ = nullptr;
    return result.done;
}

void SaveStore::follow_stake(const std::string& stored) {
    if (!decide_ && !decided_) return;
    SaveFile file(stored, guards_);
    if (decide_ && read_stake(file)) {
        decide_(file);
        const std::string text = file.plain().text();
        decided_.reset();
        if (!write_whole_file(disk_, decided_path(), text)) decided_ = text;
    } else {
        ::unlink(decided_path().c_str());
        decided_.reset();
        decide_ = nullptr;
    }
}

std::filesystem::path SaveStore::decided_path() const {
    return followed(path_).string() + ".decided";
}

std::filesystem::path SaveStore::set_aside() const {
    const std::filesystem::path name = next_damaged_name();
    if (disk_.rename(path_, name) == 0) return name;
    throw std::system_error(last_system_error(), "cannot set aside the damaged " + path_.string());
}

std::filesystem::path SaveStore::next_damaged_name() const {
    for (int number = 1;; ++number) {
        const std::filesystem::path name = path_.string() + ".damaged-" + std::to_string(number);
        if (!exists(symlink_status(name))) return name;
    }
}

bool edit_save(Context& game, const std::function<void(SaveFile&)>& change) {
    const int money = game.wallet.money;
    SaveFile file = game.save.open();
    change(file);
    if (game.save.close(file)) return true;
    game.wallet.money = money;
    return false;
}

} // namespace tessarim
