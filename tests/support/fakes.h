#pragma once

#include <cerrno>
#include <functional>
#include <utility>

#include "runtime/services.h"
#include "save/disk.h"

namespace tessarim::test {

/// Answers each request in the next frame with what `server` makes of it.
class FakeHttp : public Http {
public:
    /// Nothing stands for a request that failed.
    struct Answer {
        int http_status;
        std::string body;
    };
    using Server =
        std::function<std::optional<Answer>(const std::string& url, const std::string& token)>;

    Server server;

    RequestId get(const std::string& url, const std::string& token) override {
        const RequestId id{++last_id_};
        const std::optional<Answer> answer = server ? server(url, token) : std::nullopt;
        replies_.push_back(answer ? HttpReply{id, 0, answer->http_status, answer->body}
                                  : HttpReply{id, 7, 0, ""});
        return id;
    }
    std::vector<HttpReply> poll() override { return std::exchange(replies_, {}); }

private:
    std::vector<HttpReply> replies_;
    std::uint64_t last_id_ = 0;
};

/// A disk that fills up after so many more calls. It writes a little at a time, so that it can
/// fail in mid-file.
class FailingDisk : public Disk {
public:
    std::optional<int> calls_left;
    /// No room left: files can be made and renamed, but nothing written into them.
    bool full = false;
    /// The folder's file system is mounted read-only.
    bool read_only = false;
    /// The file system has no hard links.
    bool no_links = false;
    /// Only a benchmark can tell, so the tests save the time.
    bool really_syncs = false;
    std::function<void()> before_each_file = [] {};

    int create(const std::filesystem::path& file) override {
        before_each_file();
        if (read_only) return refuse(EROFS);
        return fails() ? -1 : Disk::create(file);
    }
    long write(int descriptor, std::string_view bytes) override {
        if (full) return refuse(ENOSPC);
        return fails() ? -1 : Disk::write(descriptor, bytes.substr(0, 4096));
    }
    int sync(int descriptor) override {
        if (fails()) return -1;
        return really_syncs ? Disk::sync(descriptor) : 0;
    }
    int rename(const std::filesystem::path& from, const std::filesystem::path& to) override {
        if (read_only) return refuse(EROFS);
        return fails() ? -1 : Disk::rename(from, to);
    }
    int link(const std::filesystem::path& from, const std::filesystem::path& to) override {
        if (read_only) return refuse(EROFS);
        if (no_links) return refuse(EPERM);
        return fails() ? -1 : Disk::link(from, to);
    }
    int check_writable(const std::filesystem::path& folder) override {
        return read_only ? refuse(EROFS) : Disk::check_writable(folder);
    }

private:
    static int refuse(int error) {
        errno = error;
        return -1;
    }
    bool fails() {
        errno = ENOSPC;
        return calls_left && (*calls_left)-- <= 0;
    }
};

} // namespace tessarim::test
