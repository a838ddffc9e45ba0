/*
 * Keeps Init.ini for one running game at a time: open reads the file afresh, and close replaces it
 * whole if something changed. While a match has a stake, a second file holds the save as the
 * decision would leave it, so that store_decided needs only a move and no room for new content.
 * decide_ holds the function that makes the decision, decided_ the prepared text, and
 * decision_owed_ whether a failed move must still be made good. After a save, follow_stake renews
 * or drops the prepared file.
 */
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
    // The zeros come first, as the lines below overwrite the balance and the challenge.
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
        // The lock lies on the folder because a save puts a new file at Init.ini, which a lock on
        // the old one would not cover. Any other failure of flock lets the game start.
        throw std::runtime_error("another game is already using the save folder " +
                                 folder.string());
    }
    // A game that could keep nothing would look as if it had been robbed at every start.
    if (disk_.check_writable(folder) != 0) {
        throw std::system_error(last_system_error(),
                                "cannot write in the save folder " + folder.string());
    }
    // An unreadable file throws out of the constructor here, whereas open keeps the last content
    // and notes the error.
    content_ = read_file(path_);
}

std::optional<SaveStore::Damage> SaveStore::prepare() {
    SaveFile file = open();
    remove_leftovers(file);
    const bool repairable = file.any_entry_passes();
    if (repairable && file.is_whole()) return std::nullopt;

    // What is missing may still be found in the old file, so it must not be written over.
    std::optional<Damage> damage;
    if (content_) {
        // If no copy can be kept, unkept_ is set and the close below refuses, so the damaged file
        // stays in place. This must therefore come before close.
        if (const auto copy = keep_damaged()) damage = Damage{absolute(*copy), repairable};
    }
    SaveFile fresh("", guards_);
    if (repairable) {
        file.make_whole();
    } else {
        seed(fresh);
    }
    close(repairable ? file : fresh);
    return damage;
}

SaveFile SaveStore::open() {
    try {
        content_ = read_file(path_);
        read_error_.clear();
    } catch (const std::system_error& error) {
        read_error_ = error.code();
    }
    SaveFile file(content_.value_or(""), guards_);
    // A decision that could not be moved into place is made again on each opening, so readers see
    // it and the next close stores it.
    if (decision_owed_) decide_(file);
    return file;
}

bool SaveStore::close(const SaveFile& file) {
    if (!file.plain().is_changed()) return true;

    // A file that could not be read may hold more than we know of, and must not be replaced.
    const std::error_code refusal = read_error_ ? read_error_ : unkept_;
    const std::string text = file.plain().text();
    const Replacement result =
        refusal ? Replacement{false, refusal} : replace_file(disk_, path_, text);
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
    // The prepared decision was built on the older content, and moving it into place now would
    // undo this save.
    follow_stake(text);
    return true;
}

bool SaveStore::keep_decided(std::function<void(SaveFile&)> decide) {
    // An owed decision must reach the disk first, as decide_ is about to be replaced.
    if (!store_owed()) return false;
    decide_ = std::move(decide);
    open(); // for the content as it is on the disk now
    const std::error_code error = read_error_ ? read_error_
                                  : unkept_   ? unkept_
                                              : write_decided(content_.value_or(""));
    if (!error) return true;
    decide_ = nullptr;
    on_failure_(error.message());
    return false;
}

bool SaveStore::store_decided() {
    if (!decided_) return false;
    // A rename onto a link would replace the link, so the move goes to the file at its end.
    const Replacement result = move_into_place(disk_, decided_path(), followed(path_));
    if (!result.done) {
        decision_owed_ = true;
        return false;
    }
    content_ = *decided_;
    decided_.reset();
    decide_ = nullptr;
    return true;
}

void SaveStore::drop_decided() {
    ::unlink(decided_path().c_str());
    decided_.reset();
    decide_ = nullptr;
    decision_owed_ = false;
}

bool SaveStore::store_owed() {
    return !decision_owed_ || close(open());
}

void SaveStore::follow_stake(const std::string& stored) {
    if (!decide_ && !decided_) return;
    // While the stake stands, the decision is built again on the new content; once it is gone,
    // there is nothing left to prepare for.
    if (decide_ && read_stake(SaveFile(stored, guards_))) {
        write_decided(stored);
    } else {
        drop_decided();
    }
}

std::error_code SaveStore::write_decided(const std::string& stored) {
    SaveFile file(stored, guards_);
    decide_(file);
    std::string text = file.plain().text();
    const Replacement result = replace_at(disk_, decided_path(), temporary_of(path_), text);
    if (result.done) decided_ = std::move(text);
    return result.done ? std::error_code() : result.error;
}

std::filesystem::path SaveStore::decided_path() const {
    // Lies beside the file at the end of the links, since a rename cannot cross file systems.
    return followed(path_).string() + ".decided";
}

void SaveStore::remove_leftovers(const SaveFile& file) const {
    ::unlink(temporary_of(path_).c_str());
    // With a stake, the match may have been decided while the disk was full.
    if (!read_stake(file)) ::unlink(decided_path().c_str());
}

std::optional<std::filesystem::path> SaveStore::keep_damaged() {
    const auto [name, kept] = damaged_name();
    // A second name is enough, as the next save puts a new file in place of the old and leaves the
    // old content under this name. Where linking fails, the content is written out instead.
    if (kept || disk_.link(followed(path_), name) == 0) return name;
    unkept_ = write_whole_file(disk_, name, *content_);
    if (unkept_) return std::nullopt;
    return name;
}

SaveStore::DamagedName SaveStore::damaged_name() const {
    for (int number = 1;; ++number) {
        const std::filesystem::path name = path_.string() + ".damaged-" + std::to_string(number);
        // A link that points nowhere counts as taken. A name that already keeps this content is
        // used again, so repeated starts with the same damage add no copies.
        if (!exists(symlink_status(name))) return {name, false};
        if (keeps_the_file(name)) return {name, true};
    }
}

bool SaveStore::keeps_the_file(const std::filesystem::path& name) const {
    std::error_code error;
    if (!is_regular_file(symlink_status(name))) return false;
    if (equivalent(name, followed(path_), error)) return true;
    if (file_size(name, error) != content_->size() || error) return false;
    try {
        return read_file(name) == content_;
    } catch (const std::system_error&) {
        return false;
    }
}

bool edit_save(Context& game, const std::function<void(SaveFile&)>& change) {
    // Grants within change may already have raised the wallet, so a failed close puts the money
    // back; nothing else of the game is undone here.
    const int money = game.wallet.money;
    SaveFile file = game.save.open();
    change(file);
    if (game.save.close(file)) return true;
    game.wallet.money = money;
    return false;
}

bool stake_in_save(Context& game, std::function<void(SaveFile&)> decide,
                   const std::function<void(SaveFile&)>& change) {
    // The decision is prepared before the stake is saved, so that no stake is saved without one.
    // If saving the stake fails, the prepared file is dropped again.
    if (!game.save.keep_decided(std::move(decide))) return false;
    if (edit_save(game, change)) return true;
    game.save.drop_decided();
    return false;
}

} // namespace tessarim
