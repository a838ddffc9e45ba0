#include "platform/curl_http.h"

#include <curl/curl.h>

#include <stdexcept>

namespace tessarim {
namespace {

/// Far above any honest reply; a hostile server must not fill the memory.
constexpr std::size_t largest_reply = 256 << 10;

std::size_t receive(char* data, std::size_t, std::size_t length, void* destination) {
    auto& result = *static_cast<std::string*>(destination);
    if (result.size() + length > largest_reply) return 0;
    result.append(data, length);
    return length;
}

/// Otherwise giving up on a request waits for a name lookup that hangs, and the frames with it.
void never_wait_for_a_lookup([[maybe_unused]] CURL* handle) {
#if LIBCURL_VERSION_NUM >= 0x075700
    curl_easy_setopt(handle, CURLOPT_QUICK_EXIT, 1L);
#endif
}

} // namespace

class CurlHttp::Transfer {
public:
    Transfer(CURLM* multi, RequestId id, const std::string& url, const std::string& token,
             const RequestLimit& limit)
        : multi_(multi) {
        if (!easy_) throw std::runtime_error("cannot start a network request");
        reply_.id = id;
        if (!token.empty()) {
            headers_.reset(curl_slist_append(nullptr, ("Authorization: Bearer " + token).c_str()));
        }
        curl_easy_setopt(handle(), CURLOPT_URL, url.c_str());
        curl_easy_setopt(handle(), CURLOPT_HTTPHEADER, headers_.get());
        // Where the polls count too, the limit is kept here, since curl counts real time alone.
        if (!limit.polls)
            curl_easy_setopt(handle(), CURLOPT_TIMEOUT_MS,
                             static_cast<long>(limit.real_time.count()));
        curl_easy_setopt(handle(), CURLOPT_NOSIGNAL, 1L);
        never_wait_for_a_lookup(handle());
        curl_easy_setopt(handle(), CURLOPT_WRITEFUNCTION, receive);
        curl_easy_setopt(handle(), CURLOPT_WRITEDATA, &reply_.result);
        curl_multi_add_handle(multi_, handle());
    }
    ~Transfer() { curl_multi_remove_handle(multi_, handle()); }

    CURL* handle() const { return easy_.get(); }

    /// Where the limit counts polls, this counts one; the limit is reached when both run out.
    bool has_waited_too_long(const RequestLimit& limit) {
        if (!limit.polls || ++polls_ < *limit.polls) return false;
        return std::chrono::steady_clock::now() - started_ >= limit.real_time;
    }

    HttpReply finish(CURLcode outcome) {
        long http_status = 0;
        curl_easy_getinfo(handle(), CURLINFO_RESPONSE_CODE, &http_status);
        reply_.status = outcome;
        reply_.http_status = static_cast<int>(http_status);
        return std::move(reply_);
    }

private:
    CURLM* multi_;
    std::chrono::steady_clock::time_point started_ = std::chrono::steady_clock::now();
    int polls_ = 0;
    HttpReply reply_;
    std::unique_ptr<curl_slist, decltype(&curl_slist_free_all)> headers_{nullptr,
                                                                         curl_slist_free_all};
    std::unique_ptr<CURL, decltype(&curl_easy_cleanup)> easy_{curl_easy_init(), curl_easy_cleanup};
};

CurlHttp::CurlHttp(RequestLimit limit)
    : limit_(limit), multi_(nullptr, [](void* multi) { curl_multi_cleanup(multi); }) {}

CurlHttp::~CurlHttp() = default;

RequestId CurlHttp::get(const std::string& url, const std::string& token) {
    if (!multi_) {
        curl_global_init(CURL_GLOBAL_DEFAULT);
        multi_.reset(curl_multi_init());
    }
    const RequestId id{++last_id_};
    auto transfer = std::make_unique<Transfer>(multi_.get(), id, url, token, limit_);
    void* const handle = transfer->handle();
    transfers_[handle] = std::move(transfer);
    return id;
}

std::vector<HttpReply> CurlHttp::poll() {
    std::vector<HttpReply> replies;
    if (transfers_.empty()) return replies;

    int remaining = 0;
    curl_multi_perform(multi_.get(), &remaining);
    while (const CURLMsg* message = curl_multi_info_read(multi_.get(), &remaining)) {
        if (message->msg != CURLMSG_DONE) continue;
        const auto done = transfers_.extract(message->easy_handle);
        replies.push_back(done.mapped()->finish(message->data.result));
    }
    for (auto transfer = transfers_.begin(); transfer != transfers_.end();) {
        if (!transfer->second->has_waited_too_long(limit_)) {
            ++transfer;
            continue;
        }
        replies.push_back(transfer->second->finish(CURLE_OPERATION_TIMEDOUT));
        transfer = transfers_.erase(transfer);
    }
    return replies;
}

} // namespace tessarim
