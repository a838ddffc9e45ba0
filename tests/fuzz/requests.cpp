// Feeds the server's core a sequence of requests, some well-formed and with real tokens, some
// raw. Beyond crashes, it looks for a reply that the game's own parsers would reject.

#include "protocol/requests.h"

#include <cstdlib>

#include "fuzz/choices.h"
#include "server/service.h"

namespace tessarim::server {
namespace {

namespace target = protocol::target;

// Aborting ends the process, which a fuzzing engine reports together with the input. An assert
// would vanish in builds that define NDEBUG.
void check(bool condition) {
    if (!condition) std::abort();
}

template <class Value>
Value checked(std::optional<Value> value) {
    check(value.has_value());
    return *value;
}

/// Small enough for a short input to reach.
constexpr Limits tight_limits{
    .visitors = 6, .visitors_per_address = 4, .seats = 8, .kept_outcomes = 2};

// Plays many visitors at once against one service. Tokens, seats and receipts from the replies are
// kept, so that later actions can send real ones and get past the first refusal.
class Crowd {
public:
    explicit Crowd(test::Choices& input) : input_(input) {}

    void act() {
        using Action = decltype(&Crowd::enter);
        // One byte picks the action: 10 gives 10 % 8 = 2, which is take_seat. Adding or moving an
        // entry changes what stored inputs do.
        constexpr Action actions[] = {&Crowd::enter,       &Crowd::chat,      &Crowd::take_seat,
                                      &Crowd::act_in_room, &Crowd::play_well, &Crowd::ask_outcome,
                                      &Crowd::send_raw,    &Crowd::wait};
        (this->*input_.one_of(actions))();
    }

private:
    void enter() {
        if (const auto body = get(target::enter(), "")) {
            visitors_.push_back(checked(protocol::parse_welcome(*body)).token);
        }
    }

    void chat() {
        const auto body = get(target::chat(any_text()), bearer(any_of(visitors_)));
        // What the server sends must be clean already, so parsing it changes nothing.
        if (body) check(to_body(checked(protocol::parse_lobby_view(*body))) == *body);
    }

    void take_seat() {
        Deck deck;
        for (auto& card : deck) card = any<CardNumber>();
        const std::string targets[] = {target::host(deck), target::quick(deck),
                                       target::join(any_of(seats_).room_name, deck)};
        if (const auto body = get(input_.one_of(targets), bearer(any_of(visitors_)))) {
            seats_.push_back(checked(protocol::parse_seat(*body)));
        }
    }

    void act_in_room() {
        const protocol::Seat seat = any_of(seats_);
        const Move move{any<CardIndex>(), any<Field>()};
        const std::string targets[] = {target::poll(false), target::poll(true), target::leave(),
                                       target::pick(move.card),
                                       target::set_step(seat.room_name, seat.hc, move)};
        view_after(input_.one_of(targets), seat);
    }

    /// Chance alone would seldom get through nine moves.
    void play_well() {
        // view_after adds to receipts_ but not to seats_, which must not grow while this loop runs
        // over it.
        for (const protocol::Seat& seat : seats_) {
            const auto view = view_after(target::poll(false), seat);
            if (!view || view->phase != Phase::playing) continue;
            const Position position = present_position(*view->match, view->hc);
            const auto card = suitable(any<HandSlot>(), [&](HandSlot slot) {
                return position.player_hand[slot].has_value();
            });
            const auto field =
                suitable(any<Field>(), [&](Field at) { return position.board.is_free(at); });
            // suitable gives back a slot even if none holds a card, so that case needs a default.
            const Move move{position.player_hand[card].value_or(CardIndex()), field};
            view_after(target::set_step(view->room_name, view->hc, move), seat);
        }
    }

    void ask_outcome() {
        if (const auto body = get(target::outcome(any_of(receipts_)), "")) {
            checked(protocol::parse_outcome(*body));
        }
    }

    // The replies are not parsed, since the text may name any act; only a crash counts here.
    void send_raw() {
        const std::string authorizations[] = {bearer(any_of(visitors_)),
                                              bearer(any_of(seats_).token), any_text()};
        const std::string start = input_.flag() ? "/zv.php?act=" : "";
        get(start + any_text(), input_.one_of(authorizations));
    }

    // Moves the clock on by a power of two, from 1 ms to 2^30 ms, about 12 days, so one byte can
    // reach short and long time limits alike.
    void wait() { now_ += std::chrono::milliseconds(1) * (1L << input_.number(0, 30)); }

    std::optional<std::string> get(const std::string& target, const std::string& authorization) {
        // One address may have 4 visitors and the whole server 6, so it takes two addresses to
        // reach both limits.
        const char* peer = input_.flag() ? "192.0.2.1" : "192.0.2.2";
        const Reply reply = service_.handle({target, authorization, peer}, now_);
        // A refusal is a proper answer to a made-up request, so only the body of a reply with
        // status ok goes on to the parsers.
        if (reply.status != Status::ok) return std::nullopt;
        return reply.body;
    }

    std::optional<protocol::RoomView> view_after(const std::string& target,
                                                 const protocol::Seat& seat) {
        const auto body = get(target, bearer(seat.token));
        if (!body) return std::nullopt;
        const protocol::RoomView view = checked(protocol::parse_room_view(*body));
        if (view.match) receipts_.push_back(view.match->receipt);
        return view;
    }

    std::string any_text() { return input_.text(); }

    template <class Number>
    Number any() {
        return Number(input_.number(Number::first, Number::last));
    }

    template <class Value>
    Value any_of(const std::vector<Value>& values) {
        // An empty list yields a default value and uses up no byte; one_of would take a remainder
        // by 0.
        if (values.empty()) return {};
        return input_.one_of(values);
    }

    /// The wished number if it suits, and otherwise the first that does.
    template <class Number, class Predicate>
    static Number suitable(Number wished, Predicate suits) {
        // Each round tests the number taken in the round before. With fields 4 and 7 free and 2
        // wished, it steps through 1, 2 and 3 and stays at 4. If none suits, the last number comes
        // back.
        for (const Number number : Number::all()) {
            if (!suits(wished)) wished = number;
        }
        return wished;
    }

    // Shared with the loop that calls act, which asks it whether bytes remain, so it must outlive
    // this object.
    test::Choices& input_;
    // With a fixed seed and a clock that only wait moves, a run hangs on its input and not on real
    // time.
    Service service_{{.seed = 1, .limits = tight_limits}};
    Time now_{};
    std::vector<VisitorToken> visitors_;
    std::vector<protocol::Seat> seats_;
    std::vector<Receipt> receipts_;
};

} // namespace
} // namespace tessarim::server

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    constexpr int max_actions = 200;
    tessarim::test::Choices input({reinterpret_cast<const char*>(data), size});
    tessarim::server::Crowd crowd(input);
    // Without bytes the first choice is always made, so going on would only call enter again and
    // again.
    for (int i = 0; i < max_actions && input.remain(); ++i) crowd.act();
    return 0;
}
