#pragma once

#include <map>
#include <memory>

#include "runtime/services.h"

namespace tessarim {

/// HTTP and HTTPS, moved along by poll() from the frame loop.
class CurlHttp : public Http {
public:
    CurlHttp();
    ~CurlHttp() override;

    RequestId get(const std::string& url, const std::string& token) override;
    std::vector<HttpReply> poll() override;

private:
    class Transfer;

    std::unique_ptr<void, void (*)(void*)> multi_;
    /// By curl's handle.
    std::map<void*, std::unique_ptr<Transfer>> transfers_;
    std::uint64_t last_id_ = 0;
};

} // namespace tessarim
