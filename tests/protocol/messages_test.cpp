#include <gmock/gmock.h>

#include "protocol/lobby.h"
#include "protocol/requests.h"
#include "protocol/room.h"

namespace tessarim::protocol {
namespace {

Deck deck_from(int first) {
    Deck deck;
    for (auto& card : deck) card = CardNumber(first++);
    return deck;
}

/// The client, with far stronger cards, has won and picked card index 0.
RoomView finished_room() {
    Match match;
    match.decks = {deck_from(1), deck_from(111)};
    match.field_el[Field(9)] = Element::fire;
    match.stakes = {CardIndex(2), CardIndex(112)};
    for (const Field field : Field::all()) {
        const int turn = field.offset();
        match.moves.push_back({CardIndex(turn / 2 + turn % 2 * 110), field});
    }
    return {
        "12345", Role::client, Phase::over, match, Result{Role::client, false, CardIndex(0)}, true,
        {}};
}

TEST(Target, OfAMoveIsExact) {
    EXPECT_EQ(target::set_step("aZ9-._~ é&!", Role::client, {CardIndex(0), Field(9)}),
              "/zv.php?act=set_step&room_name=aZ9-._~%20%C3%A9%26%21&hc=2&step=0&field=9");
}

TEST(Match, LooksMirroredFromTheTwoSeats) {
    const Match match = *finished_room().match;
    EXPECT_EQ(opening_position(match, Role::host).side, Owner::player);
    EXPECT_EQ(opening_position(match, Role::client).side, Owner::opponent);
    EXPECT_EQ(present_position(match, Role::host).leader(), Owner::opponent);
    EXPECT_EQ(present_position(match, Role::client).leader(), Owner::player);
}

TEST(RoomView, IsRejectedWhenMalformedOrAgainstTheRules) {
    const std::string body = to_body(finished_room());
    ASSERT_EQ(parse_room_view(body), finished_room());

    const std::pair<std::string, std::string> forgeries[] = {
        {"[110,2]", "[110,1]"},               // a taken field
        {"[110,2]", "[4,2]"},                 // the other seat's card
        {"[111,4]", "[110,4]"},               // a card played twice
        {"[110,2]", "[110,258]"},             // 2 in a byte
        {"[110,2]", "[4294967406,2]"},        // 110 in an int
        {"[110,2]", "[110.5,2]"},             // no whole number
        {"[110,2]", "[110]"},                 // half a move
        {",[4,9]", ""},                       // a winner before the last move
        {R"("winner":2)", R"("winner":1)"},   // not the leader
        {R"("card":0)", R"("card":110)"},     // not a captured card
        {R"("card":0,)", ""},                 // a win without a card
        {"false", "true"},                    // a forfeit of another card than the stake
        {"[2,112]", "[9,112]"},               // a stake outside the deck
        {"0,8]", "0,9]"},                     // no such element
        {R"("over")", R"("playing")"},        // nothing left to play
        {R"("over")", R"("waiting")"},        // a match already
        {R"("match")", R"("other")"},         // a result without a match
        {R"("hc":2)", R"("hc":-2)"},          // no such role
        {"12345", "12#45"},                   // not fit to be shown
        {R"(left":0)", R"(left":100000000)"}, // longer than any limit
    };
    for (const auto& [genuine, forged] : forgeries) {
        std::string changed = body;
        changed.replace(changed.find(genuine), genuine.size(), forged);
        EXPECT_FALSE(parse_room_view(changed)) << forged;
    }
}

TEST(Parsers, RejectWhatIsNoReply) {
    const std::string counts = R"({"online":1,"searching":0,"more":)";
    ASSERT_TRUE(parse_counts(counts + "[]}"));
    const std::string bodies[] = {"",
                                  "null",
                                  "[]",
                                  "{}",
                                  "<html>",
                                  "\"\xFF\"",
                                  counts + std::string(99, '[') + std::string(99, ']') + "}",
                                  counts + std::string(max_reply_size, ' ') + "0}"};
    for (const std::string& body : bodies) {
        EXPECT_FALSE(parse_counts(body) || parse_welcome(body) || parse_lobby_view(body) ||
                     parse_seat(body) || parse_outcome(body) || parse_room_view(body))
            << body;
    }
}

TEST(LobbyView, IsCleanedAndBounded) {
    LobbyView view{{3, 1}, "a\nb", {{std::string(99, 'n'), "x#y"}}};
    const LobbyView clean{{3, 1}, "ab", {{std::string(max_name_length, 'n'), "x＃y"}}};
    EXPECT_EQ(parse_lobby_view(to_body(view)), clean);

    view.chat.resize(max_chat_lines + 1);
    EXPECT_FALSE(parse_lobby_view(to_body(view)));
}

} // namespace
} // namespace tessarim::protocol
