#include "save/disk.h"

#include <fcntl.h>
#include <unistd.h>

#include <array>
#include <cstdio>

namespace tessarim {
namespace {

std::error_code write_and_sync(Disk& disk, const std::filesystem::path& file,
                               std::string_view content) {
    const Descriptor output(disk.create(file));
    if (!output.is_open()) return last_system_error();
    while (!content.empty()) {
        const long written = disk.write(output.number(), content);
        if (written < 0 && errno != EINTR) return last_system_error();
        if (written > 0) content.remove_prefix(static_cast<std::size_t>(written));
    }
    return disk.sync(output.number()) == 0 ? std::error_code() : last_system_error();
}

std::error_code sync_folder(Disk& disk, const std::filesystem::path& path) {
    const Descriptor folder(::open(path.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
    // Some file systems have nothing to sync in a folder, and say so with EINVAL.
    const bool synced = folder.is_open() && (disk.sync(folder.number()) == 0 || errno == EINVAL);
    return synced ? std::error_code() : last_system_error();
}

} // namespace

Descriptor::~Descriptor() {
    if (is_open()) ::close(number_);
}

int Disk::create(const std::filesystem::path& file) {
    return ::open(file.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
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

Replacement replace_file(Disk& disk, const std::filesystem::path& file, std::string_view content) {
    const std::filesystem::path temporary = file.string() + ".new";
    std::error_code error = write_and_sync(disk, temporary, content);
    if (!error && disk.rename(temporary, file) != 0) error = last_system_error();
    if (error) {
        ::unlink(temporary.c_str());
        return {false, error};
    }
    return {true, sync_folder(disk, file.parent_path())};
}

std::optional<std::string> read_file(const std::filesystem::path& file) {
    const auto failure = [&](std::error_code error) {
        return std::system_error(error, "cannot read " + file.string());
    };
    const Descriptor input(::open(file.c_str(), O_RDONLY | O_CLOEXEC));
    if (!input.is_open()) {
        const std::error_code error = last_system_error();
        // A link to a drive that is not mounted is no missing file.
        if (error == std::errc::no_such_file_or_directory && !is_symlink(file)) return std::nullopt;
        throw failure(error);
    }

    std::string content;
    std::array<char, 16384> buffer;
    while (const long length = ::read(input.number(), buffer.data(), buffer.size())) {
        if (length < 0 && errno != EINTR) throw failure(last_system_error());
        if (length > 0) content.append(buffer.data(), static_cast<std::size_t>(length));
    }
    return content;
}

std::error_code last_system_error() {
    return {errno, std::generic_category()};
}

} // namespace tessarim
