#include <gmock/gmock.h>

#include <chrono>
#include <thread>

#include "platform/curl_http.h"

namespace tessarim {
namespace {

using namespace std::chrono_literals;

// The first requests are made before the client has its library; they wait for it, and then go.
TEST(CurlHttp, AnswersEveryRequestOnceAlsoThoseMadeBeforeItCouldSendThem) {
    CurlHttp http;
    std::vector<RequestId> asked;
    for (int n = 0; n < 3; ++n) asked.push_back(http.get("http://127.0.0.1:1/", ""));

    std::vector<RequestId> answered;
    for (const auto give_up = std::chrono::steady_clock::now() + 30s;
         answered.size() < asked.size() && std::chrono::steady_clock::now() < give_up;) {
        for (const HttpReply& reply : http.poll()) {
            answered.push_back(reply.id);
            EXPECT_NE(reply.status, 0) << "nothing listens there";
        }
        std::this_thread::sleep_for(1ms);
    }
    std::this_thread::sleep_for(50ms);
    EXPECT_THAT(http.poll(), testing::IsEmpty());
    EXPECT_THAT(answered, testing::UnorderedElementsAreArray(asked));
}

} // namespace
} // namespace tessarim
