/*
 * Reads untrusted JSON piece by piece, throwing at the first value of the wrong type or size.
 * read_document bounds the whole body, and the other readers each check one value taken from it.
 */
#include "protocol/json.h"

#include "protocol/requests.h"
#include "protocol/text.h"

namespace tessarim::protocol {

void require(bool condition) {
    if (!condition) throw std::invalid_argument("malformed reply");
}

Json read_document(std::string_view body) {
    constexpr int max_depth = 8;
    // Checked before parsing, so an oversized body costs no parsing.
    require(body.size() <= max_reply_size);
    return Json::parse(body, [](int depth, Json::parse_event_t, Json&) {
        require(depth <= max_depth);
        return true;
    });
}

int read_int(const Json& json, int least, int most) {
    // Refuses negative numbers and fractions, even 1.0.
    require(json.is_number_unsigned());
    const auto value = json.get<std::uint64_t>();
    // Compared in 64 bits before narrowing, so a huge number cannot wrap into range.
    require(value >= static_cast<unsigned>(least) && value <= static_cast<unsigned>(most));
    return static_cast<int>(value);
}

const std::string& read_string(const Json& json) {
    // Throws if the value is no string. The reference points into json, which must outlive it.
    return json.get_ref<const std::string&>();
}

std::string read_text(const Json& json, std::size_t max_length) {
    return clean_text(read_string(json), max_length);
}

const Json::array_t& read_array(const Json& json, std::size_t least, std::size_t most) {
    const auto& array = json.get_ref<const Json::array_t&>();
    require(array.size() >= least && array.size() <= most);
    return array;
}

const Json::array_t& read_array(const Json& json, std::size_t size) {
    return read_array(json, size, size);
}

} // namespace tessarim::protocol
