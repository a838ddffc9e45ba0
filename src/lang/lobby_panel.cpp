/*
 * Draws the texts of the online lobby from the Context, which it only reads. The player's power
 * comes first, then the status that status_of works out afresh on each draw, then chat and
 * announcement. Headings, status and numbers go through write, which splits them at '#' and holds
 * them to the width of their Space; chat and announcement lines go to the canvas as they are
 * stored.
 */
#include "lang/lobby_panel.h"

#include <sstream>

#include "lang/strings.h"

namespace tessarim {
namespace {

// Each is a text's corner and the width to which it is squeezed.
struct Space {
    Point place;
    double width;
};

constexpr Space power_heading{{400, 20}, 230};
constexpr Space power_value{{640, 20}, 200};
constexpr Space status_line{{400, 100}, 856};
constexpr Space search_heading{{400, 180}, 365};
constexpr Space search_count{{775, 180}, 200};
// Shares its row with search_heading, since no status shows both the room ID and the count of
// players. The heading ends at 400 + 55 = 455, 5 before id_value begins.
constexpr Space id_heading{{400, 180}, 55};
constexpr Space id_value{{460, 180}, 400};
constexpr Space chat_heading{{50, 250}, chat_area.w};
constexpr Space announcement_heading{{950, 250}, announcement_area.w};

enum class Status { none, ready, waiting, connecting, searching };

// An empty room ID means ready, whatever the flags say. Otherwise the first flag set wins in the
// order host, client, quick, so host and quick together give waiting.
Status status_of(const Context& game) {
    if (game.online.online_room_id.empty()) return Status::ready;
    const auto& ready_or_not = game.online.ready_or_not;
    const std::tuple<ObjectId, bool, Status> tests[] = {
        {obj_host, ready_or_not.host, Status::waiting},
        {obj_client, ready_or_not.client, Status::connecting},
        {obj_quick, ready_or_not.quick, Status::searching},
    };
    for (const auto& [button, is_under_way, status] : tests) {
        // A missing button ends the search, so flags further down the list are not looked at:
        // without obj_host the status is none even while quick is set.
        if (!game.world().exists(button)) break;
        if (is_under_way) return status;
    }
    return Status::none;
}

// "a#b" gives two lines, "a#" only "a", and an empty text no line at all.
std::vector<std::string> lines_of(const std::string& text) {
    std::vector<std::string> lines;
    std::istringstream rest(text);
    for (std::string line; std::getline(rest, line, '#');) lines.push_back(line);
    return lines;
}

void write(Canvas& canvas, const std::string& text, const Space& space, const Font& font) {
    canvas.lines(lines_of(text), space.place, {.font = font, .max_width = space.width});
}

void draw_status(Canvas& canvas, const Context& game) {
    const Strings& words = game.words;
    const Font large = game.fonts().large;
    const auto write_players_in_search = [&](const Font& font_of_count) {
        write(canvas, words.word_players_in_search + ":", search_heading, large);
        write(canvas, std::to_string(game.online.online_hosts), search_count, font_of_count);
    };

    switch (status_of(game)) {
        case Status::none: break;
        case Status::ready:
            write(canvas, words.word_status_ready, status_line, large);
            write_players_in_search(large);
            break;
        case Status::waiting:
            write(canvas, words.word_status_waiting + "...", status_line, large);
            write(canvas, words.word_id + ":", id_heading, large);
            write(canvas, game.online.online_room_id, id_value, game.fonts().room_id);
            break;
        case Status::connecting:
            write(canvas, words.word_status_connecting + "...", status_line, large);
            break;
        case Status::searching:
            write(canvas, words.word_status_searching + "...", status_line, large);
            write_players_in_search(font_online_40);
            break;
    }
}

} // namespace

void draw_lobby_panel(Canvas& canvas, const Context& game) {
    const Font large = game.fonts().large;
    write(canvas, game.words.word_your_power + ":", power_heading, large);
    write(canvas, std::to_string(game.online.power_hand), power_value, font_online_40);
    draw_status(canvas, game);

    write(canvas, game.words.word_chat + ":", chat_heading, large);
    // These lines come already broken, so they bypass write and its split at '#'.
    canvas.lines(game.online.chat_lines, chat_area.corner(),
                 {.font = font_noto_15, .max_width = chat_area.w});

    write(canvas, game.words.word_announcement + ":", announcement_heading, large);
    canvas.lines(game.online.announcement_lines, announcement_area.corner(),
                 {.font = font_noto_15,
                  .max_width = announcement_area.w,
                  .color = color::green,
                  .outlined = false});
}

} // namespace tessarim
