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

    virtual int create(const std::filesystem::path& file);
    virtual long write(int descriptor, std::string_view bytes);
    virtual int sync(int descriptor);
    virtual int rename(const std::filesystem::path& from, const std::filesystem::path& to);
};

struct Replacement {
    /// Whether the file has the new content. With an error it may not survive a power cut.
    bool done = false;
    std::error_code error;
};

/// All or nothing: a kill or a power cut at any moment leaves the whole old file or the new one.
Replacement replace_file(Disk& disk, const std::filesystem::path& file, std::string_view content);

/// Nothing if there is no such file. Throws std::system_error if there is and it cannot be read.
std::optional<std::string> read_file(const std::filesystem::path& file);

std::error_code last_system_error();

} // namespace tessarim
