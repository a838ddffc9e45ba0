#include "save/save_store.h"

#include <fcntl.h>
#include <sys/file.h>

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
    content_ = read_file(path_);
}

std::optional<std::filesystem::path> SaveStore::prepare() {
    if (open().any_entry_passes()) return std::nullopt;

    std::optional<std::filesystem::path> old_file;
    if (content_) old_file = set_aside();
    SaveFile file = open();
    seed(file);
    close(file);
    return old_file;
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
    if (result.done) content_ = text;
    if (result.error) on_failure_(result.error.message());
    return result.done;
}

std::filesystem::path SaveStore::set_aside() const {
    for (int number = 1;; ++number) {
        const std::filesystem::path name = path_.string() + ".damaged-" + std::to_string(number);
        if (exists(symlink_status(name))) continue;
        if (disk_.rename(path_, name) == 0) return name;
        throw std::system_error(last_system_error(),
                                "cannot set aside the damaged " + path_.string());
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
