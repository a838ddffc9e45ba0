#pragma once

#include <future>
#include <map>
#include <memory>

#include "runtime/services.h"

namespace tessarim {

/// HTTP and HTTPS, moved along by poll() from the frame loop. libcurl is loaded on a thread of its
/// own by the first request, which has to wait for it; a game that never goes online never loads
/// it.
class CurlHttp : public Http {
public:
    CurlHttp();
    ~CurlHttp() override;

    RequestId get(const std::string& url, const std::string& token) override;
    std::vector<HttpReply> poll() override;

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

    std::future<const Library*> loading_;
    bool loaded_ = false;
    /// Null if libcurl could not be loaded.
    const Library* curl_ = nullptr;
    void* multi_ = nullptr;
    std::vector<Request> waiting_;
    std::vector<HttpReply> failed_;
    /// By curl's handle.
    std::map<void*, std::unique_ptr<Transfer>> transfers_;
    std::uint64_t last_id_ = 0;
};

} // namespace tessarim
