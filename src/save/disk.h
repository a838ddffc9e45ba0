#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <system_error>

namespace tessarim {

/// An open file or folder.
class Descriptor {
public:
    explicit Descriptor(int number) : number_(number) {}
    Descriptor(const Descriptor&) = delete;
    Descriptor& operator=(const Descriptor&) = delete;
    ~Descriptor();

    bool is_open() const { return number_ >= 0; }
    int number() const { return number_; }

private:
    int number_;
};

/// The system calls by which a file is replaced. They fail as the real ones do, with -1 and errno,
/// and are virtual so that tests can make each of them fail.
class Disk {
public:
    virtual ~Disk() = default;

    /// Makes a new file, which must not exist yet.
    virtual int create(const std::filesystem::path& file);
    virtual long write(int descriptor, std::string_view bytes);
    virtual int sync(int descriptor);
    virtual int rename(const std::filesystem::path& from, const std::filesystem::path& to);
    /// A second name for a file, which needs no room on the disk.
    virtual int link(const std::filesystem::path& from, const std::filesystem::path& to);
    /// 0 if files can be created and replaced in the folder.
    virtual int check_writable(const std::filesystem::path& folder);
};

struct Replacement {
    /// Whether the file has the new content. With an error it may not survive a power cut.
    bool done = false;
    std::error_code error;
};

/// All or nothing: a kill or a power cut at any moment leaves the whole old file or the new one.
/// A symbolic link stays, and the file that it names is replaced.
Replacement replace_file(Disk& disk, const std::filesystem::path& file, std::string_view content);
/// The same for the very name `file`, a link too, by way of a file written as `temporary`.
Replacement replace_at(Disk& disk, const std::filesystem::path& file,
                       const std::filesystem::path& temporary, std::string_view content);
/// The file that a path names at the end of its links; the path itself if there is none yet.
std::filesystem::path followed(const std::filesystem::path& file);
/// Where replace_file writes the new content of a file before it takes the file's place.
std::filesystem::path temporary_of(const std::filesystem::path& file);
/// Writes a new file that is ready to be moved into place, and syncs it. Whatever lay there under
/// that name goes first, so no link is followed and no pipe waited for. On a failure none of it
/// is left.
std::error_code write_whole_file(Disk& disk, const std::filesystem::path& file,
                                 std::string_view content);
/// Moves a file into the place of another, and syncs the folder. With an error the file is there
/// but may not survive a power cut.
Replacement move_into_place(Disk& disk, const std::filesystem::path& from,
                            const std::filesystem::path& to);

/// Nothing if there is no such file. Throws std::system_error if there is and it cannot be read,
/// or if it is no regular file or longer than `longest` bytes.
std::optional<std::string> read_file(const std::filesystem::path& file,
                                     std::size_t longest = 1 << 20);

std::error_code last_system_error();

} // namespace tessarim
