#pragma once

#include <optional>
#include <random>
#include <string>

namespace tessarim::server {

/// Characters of `alphabet`, whose size must divide 256, that nobody can foresee.
std::string secret_text(std::string_view alphabet, std::size_t length);

template <class Token>
Token random_token() {
    return Token::checked(secret_text(Token::alphabet, Token::length)).value();
}

/// Without a seed the rolls are as hard to foresee as a token: they also name the rooms.
class Dice {
public:
    explicit Dice(std::optional<std::uint32_t> seed);

    /// A number from `least` to `most`.
    int roll(int least, int most);

private:
    std::optional<std::mt19937> seeded_;
};

} // namespace tessarim::server
