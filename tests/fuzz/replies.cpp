// Takes each line of the input as the body of a reply. What the parsers let through is then served
// to a real game: the room views one after another, the rest to whatever request they fit.

#include <cstdlib>
#include <sstream>

#include "protocol/lobby.h"
#include "protocol/room.h"
#include "support/player.h"

namespace tessarim {
namespace {

constexpr int frames_per_view = 90;
constexpr std::size_t most_views = 16;

struct Script {
    /// By the act that they answer.
    std::map<std::string, std::string> bodies;
    std::vector<protocol::RoomView> views;
};

Script script_of(const std::string& input) {
    Script script;
    std::istringstream lines(input);
    for (std::string body; std::getline(lines, body);) {
        if (protocol::parse_counts(body)) script.bodies["status"] = body;
        if (protocol::parse_welcome(body)) script.bodies["enter"] = body;
        if (protocol::parse_lobby_view(body)) script.bodies["lobby"] = body;
        if (protocol::parse_seat(body)) script.bodies["quick"] = body;
        if (protocol::parse_outcome(body)) script.bodies["outcome"] = body;
        const auto view = protocol::parse_room_view(body);
        if (view && view->match && script.views.size() < most_views) script.views.push_back(*view);
    }
    return script;
}

/// Makes the move that the view says the player made, so that an honest script gets to its end.
void play_along(test::Player& player, const protocol::RoomView& view) {
    const auto made =
        static_cast<std::size_t>(Field::last - player.match().position.board.count(Owner::none));
    if (player.has_turn() && made < view.match->moves.size() &&
        player.position().allows(view.match->moves[made])) {
        player.play(view.match->moves[made]);
    }
    if (player.sees(win_card_controller))
        player.click(player.blue_cards().at(0)->bounds().centre());
}

void serve(Script script) {
    test::Player player;
    player.save.edit([&](SaveFile& file) {
        const protocol::RoomView& first = script.views.front();
        for (const DeckSlot slot : DeckSlot::all())
            file.guarded_write(slot, first.match->decks[first.hc][slot]);
    });
    player.http.server = [&](const std::string& url, const std::string&) {
        const std::size_t act = url.find("act=") + 4;
        return test::FakeHttp::Answer{200, script.bodies[url.substr(act, url.find('&') - act)]};
    };
    player.start();
    player.click(obj_online);
    player.click(obj_quick);

    for (const protocol::RoomView& view : script.views) {
        play_along(player, view);
        script.bodies["poll"] = script.bodies["pick"] = to_body(view);
        player.wait(frames_per_view);
        player.driver().picture();
        const Position& position = player.match().position;
        if (player.room() == room::game &&
            position.score(Owner::player) + position.score(Owner::opponent) != 10)
            std::abort();
    }
    player.wait(3 * frames_per_view);
    player.start();
    player.wait(2);
    if (!player.save.passes_all_guards()) std::abort();
}

} // namespace
} // namespace tessarim

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const tessarim::Script script = tessarim::script_of({data, data + size});
    // Starting a game is slow, and without these it would never get to a match.
    const bool leads_to_a_match =
        script.bodies.contains("enter") && script.bodies.contains("quick") && !script.views.empty();
    if (leads_to_a_match) tessarim::serve(script);
    return 0;
}
