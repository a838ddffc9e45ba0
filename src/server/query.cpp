/*
 * Takes a request's target apart with `take_until`: at the '?', then at each '&' and the first '='
 * after it. Keys remain views into the target and are compared just as they came, while values are
 * copies with their escapes undone. The typed getters look a value up through `find` and convert
 * it, and a failure on the way ends in `require` as a bad request.
 */
#include "server/query.h"

#include <algorithm>
#include <charconv>

#include "protocol/requests.h"

namespace tessarim::server {
namespace {

/// Room for the longest chat line, every byte of it escaped.
constexpr std::size_t max_target_size = 2048;
constexpr std::size_t max_parameters = 8;

/// Takes what stands before the first separator off `text`, and the separator too.
std::string_view take_until(char separator, std::string_view& text) {
    const std::string_view head = text.substr(0, text.find(separator));
    // Without a separator the head is the whole text, and `min` keeps the removal within it: "a=1"
    // cut at '&' gives "a=1" and leaves nothing.
    text.remove_prefix(std::min(head.size() + 1, text.size()));
    return head;
}

unsigned read_digits(std::string_view digits, int base) {
    const char* const end = digits.data() + digits.size();
    unsigned value = 0;
    const auto read = std::from_chars(digits.data(), end, value, base);
    // Refuses empty text, a sign, a number too large for `unsigned`, and anything after the
    // digits, as in "12a", where `ptr` stops before the end.
    require(read.ec == std::errc() && read.ptr == end, Status::bad_request);
    return value;
}

std::string unescaped(std::string_view value) {
    constexpr std::size_t escape_size = 3;
    std::string bytes;
    while (!value.empty()) {
        if (value.front() == '%') {
            require(value.size() >= escape_size, Status::bad_request);
            // "%2C" gives 0x2C, a comma. A plus sign is no escape here and stays a plus.
            bytes += static_cast<char>(read_digits(value.substr(1, 2), 16));
            value.remove_prefix(escape_size);
        } else {
            bytes += value.front();
            value.remove_prefix(1);
        }
    }
    return bytes;
}

} // namespace

Query::Query(std::string_view target) {
    require(target.size() <= max_target_size, Status::bad_request);
    require(take_until('?', target) == protocol::request_path, Status::bad_request);
    while (!target.empty()) {
        std::string_view parameter = take_until('&', target);
        const std::string_view key = take_until('=', parameter);
        // Checked before the adding, so an eighth parameter still passes, while a ninth or a
        // repeated key is refused.
        require(parameters_.size() < max_parameters && !find(key), Status::bad_request);
        // Unescaped only after the splitting, so an escaped '&' or '=' stays part of its value.
        parameters_.emplace_back(key, unescaped(parameter));
    }
}

const std::string& Query::text(std::string_view key) const {
    const std::string* value = find(key);
    require(value != nullptr, Status::bad_request);
    return *value;
}

bool Query::flag(std::string_view key) const {
    // `find` comes first because `number` would refuse a missing key.
    return find(key) && number<Numbered<struct FlagTag, 0, 1>>(key).value() == 1;
}

protocol::Role Query::role(std::string_view key) const {
    return valid(protocol::role_of_hc(integer(text(key))));
}

Deck Query::deck(std::string_view key) const {
    std::string_view cards = text(key);
    // Fixing the number of commas fixes the number of fields, so no text is left over after the
    // loop. An empty field still fails as a number.
    require(std::count(cards.begin(), cards.end(), ',') == DeckSlot::last - 1, Status::bad_request);
    Deck deck;
    for (auto& card : deck) {
        card = number_of(valid(CardIndex::checked(integer(take_until(',', cards)))));
    }
    return deck;
}

unsigned Query::integer(std::string_view digits) {
    return read_digits(digits, 10);
}

const std::string* Query::find(std::string_view key) const {
    for (const auto& [name, value] : parameters_) {
        if (name == key) return &value;
    }
    return nullptr;
}

} // namespace tessarim::server
