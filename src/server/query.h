#pragma once

#include <string>
#include <utility>
#include <vector>

#include "protocol/role.h"
#include "rules/card.h"
#include "server/refusal.h"

namespace tessarim::server {

/// The parameters of a request's target, which must outlive this.
/// Whatever is malformed, missing or out of range is refused as a bad request.
class Query {
public:
    explicit Query(std::string_view target);

    /// The bytes of a value, with its escapes undone.
    const std::string& text(std::string_view key) const;
    /// 0 or 1, and false if it is missing.
    bool flag(std::string_view key) const;
    protocol::Role role(std::string_view key) const;
    /// Five card indices with commas between them.
    Deck deck(std::string_view key) const;

    template <class Number>
    Number number(std::string_view key) const {
        return valid(Number::checked(integer(text(key))));
    }

    template <class Token>
    Token token(std::string_view key) const {
        return valid(Token::checked(text(key)));
    }

private:
    template <class Value>
    static Value valid(const std::optional<Value>& value) {
        require(value.has_value(), Status::bad_request);
        return *value;
    }

    static unsigned integer(std::string_view digits);
    const std::string* find(std::string_view key) const;

    std::vector<std::pair<std::string_view, std::string>> parameters_;
};

} // namespace tessarim::server
