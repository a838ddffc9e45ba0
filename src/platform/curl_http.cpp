/*
 * Runs HTTP requests through a libcurl that is loaded at run time, without holding up the caller's
 * frames. A request waits in a queue until a background thread has loaded the library, then
 * becomes a transfer on one shared multi handle. Nothing moves unless poll is called regularly: it
 * starts what is queued, drives the transfers, and returns the replies that are finished, failed
 * or timed out. Each reply carries the id that get returned for its request.
 */
#include "platform/curl_http.h"

#include <curl/curl.h>

#include <chrono>
#include <optional>
#include <stdexcept>
#include <utility>

#include "platform/shared_library.h"

namespace tessarim {
namespace {

/// Far above any honest reply; a hostile server must not fill the memory.
constexpr std::size_t largest_reply = 256 << 10;

// libcurl aborts a transfer when this returns less than it was given, so 0 refuses the piece. The
// limit is 262144 bytes: with 262000 held, 200 more would make 262200, and the transfer fails. The
// unnamed parameter is the item size, which libcurl always passes as 1.
std::size_t receive(char* data, std::size_t, std::size_t length, void* destination) {
    auto& result = *static_cast<std::string*>(destination);
    if (result.size() + length > largest_reply) return 0;
    result.append(data, length);
    return length;
}

} // namespace

/// The functions of libcurl that the client calls.
struct CurlHttp::Library {
    // The types come from the curl header, so each pointer has the signature of the real function.
    // The order matters, since of() fills the members by position.
    decltype(&curl_multi_init) multi_init;
    decltype(&curl_multi_cleanup) multi_cleanup;
    decltype(&curl_multi_add_handle) multi_add_handle;
    decltype(&curl_multi_remove_handle) multi_remove_handle;
    decltype(&curl_multi_perform) multi_perform;
    decltype(&curl_multi_info_read) multi_info_read;
    decltype(&curl_easy_init) easy_init;
    decltype(&curl_easy_cleanup) easy_cleanup;
    decltype(&curl_easy_setopt) easy_setopt;
    decltype(&curl_easy_getinfo) easy_getinfo;
    decltype(&curl_slist_append) slist_append;
    decltype(&curl_slist_free_all) slist_free_all;

    /// Throws if libcurl lacks one of them or cannot start.
    static Library of(const SharedLibrary& curl) {
#define TESSARIM_CURL(name) curl.function<decltype(curl_##name)>("curl_" #name)
        // The global start has to succeed before any other libcurl function is used. The macro
        // turns global_init into both the type of curl_global_init and the name to look up.
        if (TESSARIM_CURL(global_init)(CURL_GLOBAL_DEFAULT) != CURLE_OK)
            throw std::runtime_error("libcurl cannot start");
        return Library{TESSARIM_CURL(multi_init),       TESSARIM_CURL(multi_cleanup),
                       TESSARIM_CURL(multi_add_handle), TESSARIM_CURL(multi_remove_handle),
                       TESSARIM_CURL(multi_perform),    TESSARIM_CURL(multi_info_read),
                       TESSARIM_CURL(easy_init),        TESSARIM_CURL(easy_cleanup),
                       TESSARIM_CURL(easy_setopt),      TESSARIM_CURL(easy_getinfo),
                       TESSARIM_CURL(slist_append),     TESSARIM_CURL(slist_free_all)};
#undef TESSARIM_CURL
    }
};

// One request under way, from joining the multi handle until destruction. It cannot be copied or
// moved, because libcurl holds the address of its reply text and the destructor frees its handles.
class CurlHttp::Transfer {
public:
    Transfer(const Library& curl, CURLM* multi, const Request& request, const RequestLimit& limit)
        : curl_(curl), multi_(multi), easy_(curl.easy_init()) {
        // A constructor that throws gets no destructor call, so this comes before the header list
        // is allocated.
        if (!easy_) throw std::runtime_error("cannot start a network request");
        reply_.id = request.id;
        if (!request.token.empty()) {
            headers_ =
                curl.slist_append(nullptr, ("Authorization: Bearer " + request.token).c_str());
        }
        // libcurl copies the URL but keeps only a pointer to the header list, which therefore has
        // to live as long as the transfer. Without a token the list is null, which adds no
        // headers.
        curl.easy_setopt(easy_, CURLOPT_URL, request.url.c_str());
        curl.easy_setopt(easy_, CURLOPT_HTTPHEADER, headers_);
        // Where the polls count too, the limit is kept here, since curl counts real time alone.
        if (!limit.polls)
            curl.easy_setopt(easy_, CURLOPT_TIMEOUT_MS, static_cast<long>(limit.real_time.count()));
        // Keeps libcurl from using signals for its timeouts, which is unsafe in a program with
        // several threads.
        curl.easy_setopt(easy_, CURLOPT_NOSIGNAL, 1L);
        // Otherwise giving up on a request waits for a name lookup that hangs, and the frames
        // with it.
#if LIBCURL_VERSION_NUM >= 0x075700
        curl.easy_setopt(easy_, CURLOPT_QUICK_EXIT, 1L);
#endif
        curl.easy_setopt(easy_, CURLOPT_WRITEFUNCTION, receive);
        curl.easy_setopt(easy_, CURLOPT_WRITEDATA, &reply_.result);
        curl.multi_add_handle(multi_, easy_);
    }
    Transfer(const Transfer&) = delete;
    Transfer& operator=(const Transfer&) = delete;
    ~Transfer() {
        // The easy handle has to leave the multi handle before it is cleaned up, and the headers
        // go last because the handle refers to them.
        curl_.multi_remove_handle(multi_, easy_);
        curl_.easy_cleanup(easy_);
        curl_.slist_free_all(headers_);
    }

    // Since the #if above, clang-format 14 takes this for a function outside a class and does not
    // join it into one line, as later versions do; so it is left as it is for all of them.
    // clang-format off
    CURL* handle() const {
        return easy_;
    }
    // clang-format on

    /// Where the limit counts polls, this counts one; the limit is reached when both run out.
    bool has_waited_too_long(const RequestLimit& limit) {
        // With a limit of 3 polls, the first two calls return false whatever the clock says, and
        // from the third on the real time decides.
        if (!limit.polls || ++polls_ < *limit.polls) return false;
        return std::chrono::steady_clock::now() - started_ >= limit.real_time;
    }

    // Moves the reply out, so it may be called only once, and the transfer should be dropped
    // afterwards. The HTTP status stays 0 if no response arrived.
    HttpReply finish(CURLcode outcome) {
        long http_status = 0;
        curl_.easy_getinfo(easy_, CURLINFO_RESPONSE_CODE, &http_status);
        reply_.status = outcome;
        reply_.http_status = static_cast<int>(http_status);
        return std::move(reply_);
    }

private:
    const Library& curl_;
    CURLM* multi_;
    CURL* easy_;
    curl_slist* headers_ = nullptr;
    // The transfer is created after the library has loaded, so time spent loading does not count
    // against the limit.
    std::chrono::steady_clock::time_point started_ = std::chrono::steady_clock::now();
    int polls_ = 0;
    HttpReply reply_;
};

CurlHttp::CurlHttp(RequestLimit limit, std::string library)
    : limit_(limit), library_(std::move(library)) {}

CurlHttp::~CurlHttp() {
    // The transfers use the multi handle in their destructors, so they have to go before it.
    transfers_.clear();
    if (multi_) curl_->multi_cleanup(multi_);
}

RequestId CurlHttp::get(const std::string& url, const std::string& token) {
    const RequestId id{++last_id_};
    waiting_.push_back({id, url, token});
    if (!loaded_ && !loading_.valid()) {
        // The thread gets its own copy of the library name and does not touch this object.
        loading_ = std::async(std::launch::async, [file = library_] {
            return &load_once<Library>(file, "online play needs libcurl, which cannot be loaded: ");
        });
    }
    start_waiting_requests();
    return id;
}

void CurlHttp::start_waiting_requests() {
    if (loading_.valid()) {
        // A wait of zero only asks whether loading is done, so the caller is not blocked. Once
        // get() has emptied the future, this block is not entered again.
        if (loading_.wait_for(std::chrono::seconds(0)) != std::future_status::ready) return;
        const LoadedLibrary<Library>& loaded = *loading_.get();
        curl_ = loaded.functions ? &*loaded.functions : nullptr;
        unavailable_ = loaded.failure;
        // Set after a failure too, so loading is not tried again and later requests fail at once.
        loaded_ = true;
        if (curl_) multi_ = curl_->multi_init();
    }
    if (!loaded_) return;

    for (const Request& request : std::exchange(waiting_, {})) {
        if (!multi_) {
            // The failure is handed out by poll, so the caller of get has the id before the reply
            // turns up.
            failed_.push_back({request.id, CURLE_FAILED_INIT, 0, ""});
            continue;
        }
        auto transfer = std::make_unique<Transfer>(*curl_, multi_, request, limit_);
        // libcurl names a finished transfer by its easy handle, so that is the key in the map.
        void* const handle = transfer->handle();
        transfers_[handle] = std::move(transfer);
    }
}

std::string CurlHttp::unavailable() const {
    return unavailable_;
}

std::vector<HttpReply> CurlHttp::poll() {
    start_waiting_requests();
    std::vector<HttpReply> replies = std::exchange(failed_, {});
    // Also keeps the calls below from using a library that is not there, since transfers exist
    // only once it has loaded.
    if (transfers_.empty()) return replies;

    int remaining = 0;
    curl_->multi_perform(multi_, &remaining);
    while (const CURLMsg* message = curl_->multi_info_read(multi_, &remaining)) {
        if (message->msg != CURLMSG_DONE) continue;
        // The extracted node keeps the transfer alive until the end of this pass. The message has
        // to be read before then, as removing the handle makes it invalid.
        const auto done = transfers_.extract(message->easy_handle);
        replies.push_back(done.mapped()->finish(message->data.result));
    }
    // Finished transfers are already out of the map, so a reply that arrives on the last allowed
    // poll is delivered and not timed out.
    for (auto transfer = transfers_.begin(); transfer != transfers_.end();) {
        if (!transfer->second->has_waited_too_long(limit_)) {
            ++transfer;
            continue;
        }
        // This is the code libcurl gives for its own timeout, so callers see the same status
        // whichever side kept the limit.
        replies.push_back(transfer->second->finish(CURLE_OPERATION_TIMEDOUT));
        transfer = transfers_.erase(transfer);
    }
    return replies;
}

} // namespace tessarim
