#pragma once

#include <nlohmann/json.hpp>
#include <optional>

// Private to this folder. A reader throws at the first thing that is wrong, and parse_with turns
// that into an empty result, so readers need not pass failure up by hand.
namespace tessarim::protocol {

using Json = nlohmann::json;

/// In the order of Phase.
constexpr std::array<std::string_view, 5> phase_names{"waiting", "playing", "picking", "over",
                                                      "cancelled"};

void require(bool condition);

/// A body of bounded size and nesting.
Json read_document(std::string_view body);
/// `least` must not be negative.
int read_int(const Json& json, int least, int most);
const std::string& read_string(const Json& json);
/// A string that is to be shown: cleaned, and cut to `max_length` characters.
std::string read_text(const Json& json, std::size_t max_length);
const Json::array_t& read_array(const Json& json, std::size_t least, std::size_t most);
const Json::array_t& read_array(const Json& json, std::size_t size);

template <class Number>
Number read_numbered(const Json& json) {
    return Number(read_int(json, Number::first, Number::last));
}

template <class Token>
Token read_token(const Json& json) {
    return Token::checked(read_string(json)).value();
}

template <class Value>
std::optional<Value> read_optional(Value (*read)(const Json&), const Json& json, const char* key) {
    if (!json.contains(key)) return std::nullopt;
    return read(json.at(key));
}

template <class Value>
std::optional<Value> parse_with(Value (*read)(const Json&), std::string_view body) {
    try {
        return read(read_document(body));
    } catch (const std::exception&) {
        return std::nullopt;
    }
}

} // namespace tessarim::protocol
