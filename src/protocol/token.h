#pragma once

#include <algorithm>
#include <array>
#include <optional>
#include <string>
#include <string_view>

namespace tessarim::protocol {

/// 128 random bits as lower-case hexadecimal digits. Each Tag makes a type of its own.
template <class Tag>
class Token {
public:
    static constexpr std::size_t length = 32;
    static constexpr std::string_view alphabet = "0123456789abcdef";

    /// All zeros, which names nothing.
    constexpr Token() { digits_.fill('0'); }

    static std::optional<Token> checked(std::string_view text) {
        if (text.size() != length || text.find_first_not_of(alphabet) != text.npos) return {};
        Token token;
        std::copy(text.begin(), text.end(), token.digits_.begin());
        return token;
    }

    std::string_view text() const { return {digits_.data(), length}; }

    bool operator==(const Token&) const = default;

private:
    std::array<char, length> digits_{};
};

/// Secret: lets its holder chat and take a seat.
using VisitorToken = Token<struct VisitorTag>;
/// Secret: lets its holder act for one seat.
using SeatToken = Token<struct SeatTag>;
/// Names a match and lets its holder read how it ended, nothing more. Both seats get the same.
using Receipt = Token<struct ReceiptTag>;

constexpr std::string_view bearer_prefix = "Bearer ";

/// The value of the Authorization header.
template <class Tag>
std::string bearer(const Token<Tag>& token) {
    return std::string(bearer_prefix).append(token.text());
}

} // namespace tessarim::protocol

template <class Tag>
struct std::hash<tessarim::protocol::Token<Tag>> {
    std::size_t operator()(const tessarim::protocol::Token<Tag>& token) const {
        return std::hash<std::string_view>()(token.text());
    }
};
