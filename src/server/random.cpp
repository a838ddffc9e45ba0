/*
 * Draws secret text and dice rolls from OpenSSL's generator, or the rolls from a seeded Mersenne
 * Twister if there is a seed.
 */
#include "server/random.h"

#include <openssl/rand.h>

#include <stdexcept>

namespace tessarim::server {
namespace {

void fill_secretly(void* bytes, std::size_t size) {
    if (RAND_bytes(static_cast<unsigned char*>(bytes), static_cast<int>(size)) != 1) {
        throw std::runtime_error("the system has no source of randomness");
    }
}

std::uint32_t secret_number() {
    std::uint32_t number = 0;
    fill_secretly(&number, sizeof number);
    return number;
}

} // namespace

std::string secret_text(std::string_view alphabet, std::size_t length) {
    std::string text(length, '\0');
    fill_secretly(text.data(), length);
    // The cast keeps bytes above 127 from becoming negative indices. With 32 characters, each
    // would stand for 8 of the 256 byte values, so none is favoured.
    for (char& c : text) c = alphabet[static_cast<unsigned char>(c) % alphabet.size()];
    return text;
}

Dice::Dice(std::optional<std::uint32_t> seed) {
    if (seed) seeded_.emplace(*seed);
}

int Dice::roll(int least, int most) {
    // The ranges are tiny beside 2^32, so the remainder is as good as uniform.
    const std::uint64_t number = seeded_ ? (*seeded_)() : secret_number();
    // Both ends are included: from 1 to 5 the span is 5, so the number 13 gives 1 + 3 = 4.
    return least + static_cast<int>(number % static_cast<unsigned>(most - least + 1));
}

} // namespace tessarim::server
