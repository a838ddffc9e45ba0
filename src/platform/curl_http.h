#pragma once

#include <chrono>
#include <future>
#include <map>
#include <memory>
#include <optional>

#include "runtime/services.h"

namespace tessarim {

template <class Functions>
struct LoadedLibrary;

/// How long a request may wait for its reply before it fails as timed out.
struct RequestLimit {
    std::chrono::milliseconds real_time{5000};
    /// Where time passes only as frames run, a request fails only once it has also waited this many
    /// calls of poll(): a reply that came while none ran has not been read yet.
    std::optional<int> polls{};
};

/// HTTP and HTTPS, moved along by poll() from the frame loop. libcurl is loaded on a thread of its
/// own by the first request, which has to wait for it; a game that never goes online never loads
/// it.
class CurlHttp : public Http {
public:
    /// Tests may name another library file.
    explicit CurlHttp(RequestLimit limit = {}, std::string library = "libcurl.so.4");
    ~CurlHttp() override;

    RequestId get(const std::string& url, const std::string& token) override;
    std::vector<HttpReply> poll() override;
    /// Why libcurl could not be loaded, once it has been tried.
    std::string unavailable() const override;

private:
    struct Library;
    class Transfer;
    struct Request {
        RequestId id;
        std::string url;
        std::string token;
    };

    /// Once libcurl is loaded; or answers them with a failure if it cannot be.
    void start_waiting_requests();

    RequestLimit limit_;
    std::string library_;
    std::future<const LoadedLibrary<Library>*> loading_;
    bool loaded_ = false;
    /// Null if libcurl could not be loaded.
    const Library* curl_ = nullptr;
    std::string unavailable_;
    void* multi_ = nullptr;
    std::vector<Request> waiting_;
    std::vector<HttpReply> failed_;
    /// By curl's handle.
    std::map<void*, std::unique_ptr<Transfer>> transfers_;
    std::uint64_t last_id_ = 0;
};

} // namespace tessarim
