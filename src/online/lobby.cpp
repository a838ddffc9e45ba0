/*
 * Runs the online lobby: it keeps the visit to the server alive, shows chat and announcement, and
 * starts or cancels the search for a match. One errand does the polling, first to enter and then,
 * with the token from the welcome, to fetch the lobby's view. Searches go through the seat finder,
 * which is stepped and handed replies from here. Text for the chat and announcement is wrapped on
 * arrival and kept in the online globals.
 */
#include "online/lobby.h"

#include <span>

#include "game/widgets.h"
#include "lang/lobby_panel.h"
#include "lang/strings.h"
#include "online/seat_finder.h"
#include "online/status_controller.h"
#include "protocol/percent.h"
#include "protocol/requests.h"
#include "protocol/text.h"
#include "rules/catalogue.h"

namespace tessarim {
namespace {

using protocol::Status;
using Waiting = OnlineGlobals::Waiting;

constexpr Rect chat_panel{24, 232, 876, 388};
constexpr Rect announcement_panel{916, 232, 348, 388};
constexpr Point chat_name_place{690, 262};
constexpr Point add_place{700, 246};
constexpr LabelLayout add_label{{90, 16}, 152, Align::centre, &LanguageFonts::small};
constexpr std::size_t longest_typed_room_id = 16;
constexpr int smallest_hint_size = 16;

// Ties a button to the flag that is set while a seat is sought through it, so that one loop can
// serve all three.
struct Mode {
    ObjectId button;
    Point place;
    Member<Waiting, bool> waiting;
};

constexpr Mode quick_mode{obj_quick, {606, 632}, &Waiting::quick};
constexpr Mode host_mode{obj_host, {832, 632}, &Waiting::host};
constexpr Mode client_mode{obj_client, {1058, 632}, &Waiting::client};

std::size_t lines_that_fit(Rect area) {
    // The cast drops a partial line: with lines of 20, an area 90 high holds 4.
    return static_cast<std::size_t>(area.h / font_noto_15.line_height);
}

class OnlineController : public GameObject {
public:
    OnlineController(Context& game, Visit& visit)
        : GameObject(game), visit_(visit), finder_(game, visit) {
        depth = depth_of::panels;
    }

    void on_create() override {
        online().power_hand = power_of(match().set);
        add_mode(quick_mode,
                 [this] { finder_.seek(protocol::target::quick(match().set), &Waiting::quick); });
        add_mode(host_mode,
                 [this] { finder_.seek(protocol::target::host(match().set), &Waiting::host); });
        add_mode(client_mode, [this] { ask_for_room(); });
        game()
            .spawn<Button>(obj_add, add_place, sprites().button_small,
                           [this] { ask_for_message(); })
            .label = add_label;
        game().spawn<Button>(obj_back_b, back_place, sprites().button, [this] {
            finder_.cancel();
            game().go_to(room::menu);
        });
    }

    void on_step() override {
        if (news_.tick()) {
            // Without a welcome there is no token yet, so the request asks to enter; with one it
            // asks for the lobby's view.
            visit_.welcome
                ? news_.send(game(), protocol::target::lobby(), visit_.welcome->token.text())
                : news_.send(game(), protocol::target::enter());
        }
        finder_.step();
        for (const Mode& mode : {quick_mode, host_mode, client_mode}) {
            // The button whose own search is running stays bright, because a click on it cancels
            // that search.
            const bool another_is_lit =
                finder_.is_seeking() && !(online().ready_or_not.*mode.waiting);
            static_cast<Button*>(world().first(mode.button))->set_dimmed(another_is_lit);
        }
    }

    void on_reply(const HttpReply& reply) override {
        if (news_.accepts(reply)) on_news(reply);
        if (reply.id == chat_request_) on_chat_reply(reply);
        // The finder is given every reply that arrives here, whoever asked for it, and has to tell
        // its own by itself.
        finder_.on_reply(reply);
    }

    void on_draw(Canvas& canvas) const override {
        draw_panel(canvas, sprites(), hint_panel);
        draw_hint(canvas);
        draw_panel(canvas, sprites(), chat_panel);
        if (visit_.welcome)
            canvas.text(visit_.welcome->name, chat_name_place,
                        {font_noto_15, Align::right, 250, color::muted});
        draw_panel(canvas, sprites(), announcement_panel);
        if (!online().announcement_lines.empty())
            canvas.fill(announcement_area.inset(-8), color::parchment);
    }

private:
    OnlineGlobals& online() const { return game().online; }
    /// Why a request failed: without a way to make one, the server is not to blame.
    Text no_answer() const {
        const std::string unavailable = runtime().http.unavailable();
        if (!unavailable.empty()) return words().needs_libcurl + ' ' + unavailable;
        return words().no_answer + ' ' + game().settings.serv_host;
    }

    // The order of the tests matters. Cancelling comes first, so that a search can be dropped even
    // when the server is silent. Then a missing welcome or an outcome still awaited stops a new
    // search with a message.
    void add_mode(const Mode& mode, std::function<void()> seek) {
        game().spawn<Button>(mode.button, mode.place, sprites().button_primary, [this, mode, seek] {
            if (online().ready_or_not.*mode.waiting) return finder_.cancel();
            // Before the first reply unanswered_ is still false, so an early click goes on to the
            // tests below.
            if (unanswered_ && !visit_.welcome) return game().tell(no_answer());
            if (static_cast<StatusController*>(world().first(status_controller))
                    ->awaits_outcome()) {
                return game().tell(words().awaiting_server);
            }
            seek();
        });
    }

    void ask_for_room() {
        // Any search under way ends as soon as the player turns to joining a room, even if no name
        // is then entered.
        finder_.cancel();
        ask_text(words().word_client_enter_id, longest_typed_room_id,
                 [this](const std::string& typed) {
                     const std::string name = protocol::normal_room_name(typed);
                     // A name with nothing left after normalising starts no search and gives no
                     // message.
                     if (name.empty()) return;
                     finder_.seek(protocol::target::join(name, match().set), &Waiting::client);
                     online().online_room_id = name;
                 });
    }

    void ask_for_message() {
        ask_text(
            words().word_enter_mess, protocol::max_chat_length, [this](const std::string& typed) {
                const std::string text = protocol::prepare_chat(typed);
                if (text.empty()) return;
                // Tested when the text is sent and not when the question opens, since the token is
                // read just below and a poll may have dropped the welcome.
                if (!visit_.welcome) return game().tell(no_answer());
                // The text becomes part of the request's target, so it has to be encoded. The id
                // is kept to recognise the reply.
                chat_request_ = runtime().http.get(
                    game().settings.serv_host + protocol::target::chat(protocol::url_encode(text)),
                    std::string(visit_.welcome->token.text()));
            });
    }

    // Moves the visit between its two states. Without a welcome the reply is read as one; with a
    // welcome it is read as the lobby's view, unless the server no longer knows the token.
    void on_news(const HttpReply& reply) {
        if (!visit_.welcome) {
            visit_.welcome = parse_reply(reply, protocol::parse_welcome);
            unanswered_ = !visit_.welcome;
            // Accepting the reply has begun a pause; this lifts it, so that the first view is
            // fetched at the next step.
            if (visit_.welcome) news_.restart();
        } else if (has_status(reply, Status::unknown_token)) {
            // With the welcome gone, the next poll enters the lobby anew.
            visit_.welcome.reset();
        } else {
            const auto view = parse_reply(reply, protocol::parse_lobby_view);
            unanswered_ = !view;
            if (view) show(*view);
        }
    }

    void on_chat_reply(const HttpReply& reply) {
        // A sent message is answered with the whole lobby view, so the chat is up to date without
        // waiting for the next poll.
        if (const auto view = parse_reply(reply, protocol::parse_lobby_view)) return show(*view);
        game().tell(has_status(reply, Status::slow_down) ? words().server_busy : no_answer());
    }

    void show(const protocol::LobbyView& view) {
        online().online_players = std::to_string(view.counts.online);
        online().online_hosts = view.counts.searching;

        // The further lines of a long message are indented, so that none can pass for a new one.
        constexpr std::string_view indent = "\u3000\u3000";
        std::vector<std::string> chat;
        for (const auto& [name, text] : view.chat) {
            // Every line is wrapped two full-width characters short, which leaves room for the
            // indent: at size 15, an area 500 wide wraps at 470.
            const auto lines = wrap_text(runtime().graphics, name + ": " + text, font_noto_15,
                                         chat_area.w - 2 * font_noto_15.size);
            for (const std::string& line : lines)
                chat.push_back(&line == &lines.front() ? line : std::string(indent) + line);
        }
        // Only the newest lines are kept. The minimum is needed because a span may not be asked
        // for more elements than it has.
        const auto newest = std::span(chat).last(std::min(chat.size(), lines_that_fit(chat_area)));
        online().chat_lines.assign(newest.begin(), newest.end());

        // Without an announcement its panel stays empty, with no line in it.
        const auto announcement = view.announcement.empty()
                                      ? std::vector<std::string>{}
                                      : wrap_text(runtime().graphics, view.announcement,
                                                  font_noto_15, announcement_area.w);
        // Here the beginning is kept instead, and what does not fit below it is cut off.
        const auto first =
            std::span(announcement)
                .first(std::min(announcement.size(), lines_that_fit(announcement_area)));
        online().announcement_lines.assign(first.begin(), first.end());
    }

    void draw_hint(Canvas& canvas) const {
        const Rect area = hint_panel.inset(24);
        // A failure outranks the other hints, so it shows even while a seat is being sought.
        const std::string hint = unanswered_            ? no_answer()
                                 : finder_.is_seeking() ? words().cancel_hint
                                                        : words().lobby_hint;
        // Why the server cannot be reached may come from the system, in a length of its own.
        Font font = fonts().body.scaled(0.88);
        auto lines = wrap_evenly(runtime().graphics, hint, font, area.w);
        // Shrinks the font by a tenth until the text fits or the next size would be below 16. From
        // 20 it goes to 18 and then to about 16, where it stops even if the text is still too
        // tall.
        while (static_cast<double>(lines.size()) * font.line_height > area.h &&
               font.scaled(0.9).size >= smallest_hint_size) {
            font = font.scaled(0.9);
            lines = wrap_evenly(runtime().graphics, hint, font, area.w);
        }
        // Measured after the loop, with the final font, to centre the block vertically.
        const double height = static_cast<double>(lines.size()) * font.line_height;
        canvas.lines(lines, area.centre() - Point{0, height / 2},
                     {font, Align::centre, area.w, unanswered_ ? color::warning : color::white});
    }

    // Owned by the caller, and has to outlive this controller.
    Visit& visit_;
    SeatFinder finder_;
    /// Enters the lobby, and then fetches the counts, the chat and the announcement.
    Errand news_{protocol::lobby_poll_interval};
    RequestId chat_request_ = RequestId::none;
    // Set by a failed poll and cleared by a good one. It starts as false, so that no warning shows
    // before the first reply.
    bool unanswered_ = false;
};

} // namespace

void furnish_lobby(Context& game, Visit& visit) {
    add_background(game, game.sprites.background_hall);
    // The mode buttons look this controller up on a click and use it without a test, so the lobby
    // cannot do without it.
    game.spawn<StatusController>(status_controller, {});
    game.spawn<OnlineController>(online_controller, {}, visit);
}

} // namespace tessarim
