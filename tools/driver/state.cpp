/*
 * Builds the snapshot of the game that the state command returns. state_of reads the runtime and
 * the match, and small helpers turn each part into JSON, with keys kept in the order written here.
 * The texts come from a picture drawn for this call. The sounds are taken and not just read, so a
 * second call in a row lists none of those from the first.
 */
#include "driver/state.h"

namespace tessarim {
namespace {

/// Whole numbers are written without a decimal part.
Json number(double value) {
    // 3.0 is written as 3, while 2.5 stays 2.5.
    return value == std::floor(value) ? Json(static_cast<std::int64_t>(value)) : Json(value);
}

// Takes the object by value and adds to it, so the keys it came with stay ahead of the bounds.
Json with_bounds(Json object, Rect bounds) {
    object["x"] = number(bounds.x);
    object["y"] = number(bounds.y);
    object["w"] = number(bounds.w);
    object["h"] = number(bounds.h);
    return object;
}

Json list_of(const auto& values, auto describe) {
    // An explicit array makes an empty range [] and not null.
    Json list = Json::array();
    for (const auto& value : values) list.push_back(describe(value));
    return list;
}

Json describe_instance(const Instance* instance) {
    // The double braces make an object with one key; a single pair of braces would make an array
    // of two strings.
    Json described = with_bounds({{"object", instance->object().name()}}, instance->bounds());
    described["alpha"] = number(instance->alpha);
    described["depth"] = number(instance->depth);
    return described;
}

Json describe_dialog(const Dialog* dialog) {
    // Indexed by the number of the kind, so the order must follow Dialog::Kind.
    constexpr const char* kinds[] = {"message", "question", "text"};
    // With no dialog open the key is still written, with null as its value.
    if (!dialog) return nullptr;
    return {{"kind", kinds[static_cast<int>(dialog->kind)]}, {"text", dialog->text}};
}

// Empty slots keep their place in the list, so an index in the answer is the index in the deck.
// The caller chooses the word that marks them.
Json describe_deck(const Deck& deck, const char* empty_slot) {
    return list_of(
        deck, [&](std::optional<CardNumber> card) { return card ? card_key(*card) : empty_slot; });
}

Json describe_globals(const Context& game) {
    // The cast writes a flag as 0 or 1 and an enum as its number.
    const auto code = [](auto value) { return static_cast<int>(value); };
    const MatchGlobals& match = game.match;
    const Position& position = match.position;
    return {
        {"money", game.wallet.money},
        {"lang", game.settings.lang},
        {"side", code(position.side)},
        {"score_1", position.score(Owner::player)},
        {"score_2", position.score(Owner::opponent)},
        {"game_begin", code(game.screen.game_begin)},
        {"select_cards", code(game.screen.select_cards)},
        {"shop", code(game.screen.shop)},
        {"training_on", code(game.in_training())},
        {"level_number", match.level_number},
        {"xcount", game.pages.xcount},
        {"xcount_cards", game.pages.xcount_cards},
        {"shop_page", game.pages.shop_page},
        {"online_room_id", game.online.online_room_id},
        {"online_host_or_client", game.online.online_host_or_client},
        {"field", list_of(position.board.field, code)},
        {"field_control", list_of(match.field_control, code)},
        {"field_el", list_of(position.board.field_el, code)},
        {"field_sides", list_of(position.board.field_sides,
                                [&](Sides sides) { return list_of(sides.values, code); })},
        {"set", describe_deck(match.set, "")},
        {"pre_set", describe_deck(game.cards.pre_set, "none")},
        {"comp_c", list_of(match.comp_c, [](HandEntry entry) { return entry.value(); })},
    };
}

} // namespace

Json state_of(Driver& driver) {
    const Runtime& runtime = driver.game().runtime;
    return {
        {"room", runtime.rooms.current()},
        {"instances", list_of(runtime.world.all(), describe_instance)},
        {"texts", list_of(driver.texts(),
                          [](const DrawnText& text) {
                              return with_bounds({{"text", text.text}}, text.bounds);
                          })},
        {"view", with_bounds(Json::object(), runtime.camera.view)},
        {"sounds", driver.take_sounds()},
        {"dialog", describe_dialog(runtime.dialogs.current())},
        {"globals", describe_globals(driver.game())},
    };
}

} // namespace tessarim
