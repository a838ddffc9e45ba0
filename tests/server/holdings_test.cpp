#include "server/holdings.h"

#include <gmock/gmock.h>

namespace tessarim::server {
namespace {

/// Entries of the networks given, numbered from 0 in that order.
struct Held {
    explicit Held(const std::vector<std::string>& networks,
                  Holdings<int>::PinLimits most_pinned = {100, 100, 100})
        : holdings(most_pinned) {
        for (const std::string& network : networks) {
            places.push_back(holdings.add(static_cast<int>(places.size()), network));
        }
    }

    Holdings<int> holdings;
    std::vector<Holdings<int>::Place> places;
};

TEST(Holdings, AWiderGroupGivesWayFromTheNarrowerGroupThatHoldsMost) {
    // A household in the /48 of two crowds of three, and the first to come.
    Held held({"2001:db8:1:300::/56", "2001:db8:1:100::/56", "2001:db8:1:100::/56",
               "2001:db8:1:100::/56", "2001:db8:1:200::/56", "2001:db8:1:200::/56",
               "2001:db8:1:200::/56"});
    // Of the two that hold as many, the one whose entry has been left alone longest gives it up.
    const std::pair<std::vector<int>, int> cases[] = {
        {{}, 1}, {{1}, 2}, {{2, 3}, 4}, {{4, 5, 6, 0}, 1}, {{1, 2, 3}, 4}};
    for (const auto& [used, victim] : cases) {
        for (const int entry : used) held.holdings.use(held.places[entry]);
        EXPECT_EQ(held.holdings.victim_for("192.0.2.1"), victim) << testing::PrintToString(used);
    }
    held.holdings.remove(held.places[4]);
    held.holdings.remove(held.places[5]);
    EXPECT_EQ(held.holdings.victim_for("192.0.2.1"), 1);
    EXPECT_EQ(held.holdings.victim_for("192.0.2.1", {1, 2, 3}), 6);
}

TEST(Holdings, EachWidthPinsOnlySoManyOfAGroupsEntries) {
    // Two of one /48, one of another in the same /32, one of a third, and an IPv4 address.
    Held held({"2001:db8:1:100::/56", "2001:db8:1:200::/56", "2001:db8:2::/56", "2001:db8:3::/56",
               "192.0.2.1"},
              {1, 1, 2});
    std::vector<bool> pinned;
    for (auto& place : held.places) pinned.push_back(held.holdings.pin(place));
    EXPECT_THAT(pinned, testing::ElementsAre(true, false, true, false, true));
    EXPECT_EQ(held.holdings.victim_for("198.51.100.1"), 1);

    held.holdings.unpin(held.places[0]);
    EXPECT_TRUE(held.holdings.pin(held.places[3]));
    EXPECT_FALSE(held.holdings.pin(held.places[1]));
    held.holdings.remove(held.places[2]);
    EXPECT_TRUE(held.holdings.pin(held.places[1]));
    EXPECT_EQ(held.holdings.victim_for("198.51.100.1"), 0);

    // All that its /48 holds, free to go, goes; and its /48 with it.
    held.holdings.unpin(held.places[3]);
    EXPECT_EQ(held.holdings.victim_for("198.51.100.1", {0}), 3);
    held.holdings.remove(held.places[3]);
    EXPECT_EQ(held.holdings.victim_for("198.51.100.1", {0}), std::nullopt);
}

} // namespace
} // namespace tessarim::server
