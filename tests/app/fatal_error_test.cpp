#include "app/fatal_error.h"

#include <gmock/gmock.h>

#include <sstream>

namespace tessarim {
namespace {

// A box waits for a click, so a game started from a terminal, perhaps under a time limit, would
// stay open with nobody to close it.
TEST(FatalError, IsOneLineAndABoxOnlyWhereNoTerminalShowsTheLine) {
    for (const bool error_is_terminal : {true, false}) {
        std::ostringstream error;
        std::vector<std::string> boxes;
        report_fatal_error(
            "cannot write in the save folder /saves: Read-only file system",
            {error, error_is_terminal, [&](const std::string& text) { boxes.push_back(text); }});
        EXPECT_EQ(error.str(),
                  "tessarim: cannot write in the save folder /saves: Read-only file system\n");
        if (error_is_terminal) {
            EXPECT_THAT(boxes, testing::IsEmpty());
        } else {
            EXPECT_THAT(boxes, testing::ElementsAre(testing::HasSubstr("/saves")));
        }
    }
}

} // namespace
} // namespace tessarim
