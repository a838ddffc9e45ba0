/*
 * Reads whole files and replaces them without touching the old content until the new is complete.
 * A replacement is written to a temporary file and synced, then renamed over the target, and at
 * last the folder is synced. Writing reports failures as error codes, while read_file throws them
 * and returns nothing only for a missing file. System errors come from errno, so they must be
 * fetched before another call can change it.
 */
#include "save/disk.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <array>
#include <cstdio>
#include <iostream>

namespace tessarim {
namespace {

std::error_code write_and_sync(Disk& disk, const std::filesystem::path& file,
                               std::string_view content) {
    ::unlink(file.c_str());
    // create insists on a new file, so a leftover of the same name has to be gone by now.
    const Descriptor output(disk.create(file));
    if (!output.is_open()) return last_system_error();
    while (!content.empty()) {
        // A write may take only part of the bytes, so the loop drops what was taken and goes on
        // with the rest. One interrupted by a signal is tried again.
        const long written = disk.write(output.number(), content);
        if (written < 0 && errno != EINTR) return last_system_error();
        if (written > 0) content.remove_prefix(static_cast<std::size_t>(written));
    }
    // Without this sync, a power failure after the rename could leave the new name with incomplete
    // content. The error is fetched before the descriptor closes.
    return disk.sync(output.number()) == 0 ? std::error_code() : last_system_error();
}

std::error_code sync_folder(Disk& disk, const std::filesystem::path& path) {
    // A rename changes the folder and not the file, so it is the folder that must be synced for
    // the new name to last.
    const Descriptor folder(::open(path.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
    // Some file systems have nothing to sync in a folder, and say so with EINVAL.
    const bool synced = folder.is_open() && (disk.sync(folder.number()) == 0 || errno == EINVAL);
    return synced ? std::error_code() : last_system_error();
}

/// Why a file that opened is not read.
enum class Unfit { not_regular = 1, too_long };

const std::error_category& unfit_category() {
    // Static, because an error_code only points to its category, and categories are compared by
    // address.
    static const struct : std::error_category {
        const char* name() const noexcept override { return "unfit file"; }
        std::string message(int fault) const override {
            return static_cast<Unfit>(fault) == Unfit::not_regular
                       ? "not a regular file"
                       : "far larger than any save file";
        }
    } category;
    return category;
}

std::error_code unfit(Unfit fault) {
    // Unfit counts from 1, since an error_code of 0 means that there is no error.
    return {static_cast<int>(fault), unfit_category()};
}

} // namespace

Descriptor::~Descriptor() {
    if (is_open()) ::close(number_);
}

int Disk::create(const std::filesystem::path& file) {
    // O_EXCL makes this fail if the name exists, even as a link, so no existing file is ever
    // written to.
    return ::open(file.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0644);
}

long Disk::write(int descriptor, std::string_view bytes) {
    return ::write(descriptor, bytes.data(), bytes.size());
}

int Disk::sync(int descriptor) {
    return ::fsync(descriptor);
}

int Disk::rename(const std::filesystem::path& from, const std::filesystem::path& to) {
    return std::rename(from.c_str(), to.c_str());
}

int Disk::link(const std::filesystem::path& from, const std::filesystem::path& to) {
    return ::link(from.c_str(), to.c_str());
}

int Disk::check_writable(const std::filesystem::path& folder) {
    // Replacing a file needs both rights on its folder, not on the file. AT_EACCESS asks for the
    // effective user, whose rights the later calls will use.
    return ::faccessat(AT_FDCWD, folder.c_str(), W_OK | X_OK, AT_EACCESS);
}

std::filesystem::path followed(const std::filesystem::path& file) {
    std::error_code error;
    const std::filesystem::path target = std::filesystem::canonical(file, error);
    // A file that does not exist yet cannot be resolved, so its path is used as given.
    return error ? file : target;
}

std::filesystem::path temporary_of(const std::filesystem::path& file) {
    // Built from the resolved path, so the temporary file lies in the folder of the real one: a
    // rename cannot cross file systems, and a link to the file stays a link.
    return followed(file).string() + ".new";
}

Replacement replace_file(Disk& disk, const std::filesystem::path& file, std::string_view content) {
    return replace_at(disk, followed(file), temporary_of(file), content);
}

Replacement replace_at(Disk& disk, const std::filesystem::path& file,
                       const std::filesystem::path& temporary, std::string_view content) {
    if (const std::error_code error = write_whole_file(disk, temporary, content))
        return {false, error};
    return move_into_place(disk, temporary, file);
}

std::error_code write_whole_file(Disk& disk, const std::filesystem::path& file,
                                 std::string_view content) {
    const std::error_code error = write_and_sync(disk, file, content);
    // Removes a half-written file. The error is already stored, so unlink may change errno.
    if (error) ::unlink(file.c_str());
    return error;
}

Replacement move_into_place(Disk& disk, const std::filesystem::path& from,
                            const std::filesystem::path& to) {
    if (disk.rename(from, to) != 0) {
        const std::error_code error = last_system_error();
        ::unlink(from.c_str());
        return {false, error};
    }
    // The new file is in place by now, so the result is true even when syncing the folder fails;
    // the error then only says that the change may not last.
    return {true, sync_folder(disk, to.parent_path())};
}

std::optional<std::string> read_file(const std::filesystem::path& file, std::size_t longest) {
    const auto failure = [&](std::error_code error) {
        return std::system_error(error, "cannot read " + file.string());
    };
    // Not to wait for ever on a pipe that nobody writes.
    const Descriptor input(::open(file.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC));
    if (!input.is_open()) {
        const std::error_code error = last_system_error();
        // A link to a drive that is not mounted is no missing file.
        if (error == std::errc::no_such_file_or_directory && !is_symlink(file)) return std::nullopt;
        throw failure(error);
    }
    struct stat status = {};
    // Asks the open descriptor and not the path, so the checks concern the same file that is read
    // below.
    if (::fstat(input.number(), &status) != 0) throw failure(last_system_error());
    // A folder can be opened for reading too, and is turned away here.
    if (!S_ISREG(status.st_mode)) throw failure(unfit(Unfit::not_regular));
    if (static_cast<std::size_t>(status.st_size) > longest) throw failure(unfit(Unfit::too_long));

    std::string content;
    std::array<char, 16384> buffer;
    // Only 0, the end of the file, ends the loop. A failure is -1 and enters the body, where an
    // interrupted read is repeated.
    while (const long length = ::read(input.number(), buffer.data(), buffer.size())) {
        if (length < 0 && errno != EINTR) throw failure(last_system_error());
        if (length > 0) content.append(buffer.data(), static_cast<std::size_t>(length));
        // A file that grows while it is read.
        if (content.size() > longest) throw failure(unfit(Unfit::too_long));
    }
    return content;
}

std::error_code last_system_error() {
    return {errno, std::generic_category()};
}

} // namespace tessarim
