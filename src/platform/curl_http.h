#pragma once

#include <chrono>
#include <map>
#include <memory>
#include <optional>

#include "runtime/services.h"

namespace tessarim {

/// How long a request may wait for its reply before it fails as timed out.
struct RequestLimit {
    std::chrono::milliseconds real_time{5000};
    /// Where time passes only as frames run, a request fails only once it has also waited this many
    /// calls of poll(): a reply that came while none ran has not been read yet.
    std::optional<int> polls{};
};

/// HTTP and HTTPS, moved along by poll() from the frame loop.
class CurlHttp : public Http {
public:
    explicit CurlHttp(RequestLimit limit = {});
    ~CurlHttp() override;

    RequestId get(const std::string& url, const std::string& token) override;
    std::vector<HttpReply> poll() override;

private:
    class Transfer;

    RequestLimit limit_;
    std::unique_ptr<void, void (*)(void*)> multi_;
    /// By curl's handle.
    std::map<void*, std::unique_ptr<Transfer>> transfers_;
    std::uint64_t last_id_ = 0;
};

} // namespace tessarim
