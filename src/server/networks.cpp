/*
 * Works out the wider IPv6 groups by parsing the network's name, clearing more and more of its
 * tail and printing it again.
 */
#include "server/networks.h"

#include <arpa/inet.h>
#include <algorithm>

namespace tessarim::server {

Widening widening_of(std::string_view network) {
    constexpr std::string_view own_width = "/56";
    const std::string whole(network);
    in6_addr address{};
    // The suffix is checked first, so the subtraction of its size cannot wrap round on a shorter
    // name.
    if (!network.ends_with(own_width) ||
        inet_pton(AF_INET6, whole.substr(0, whole.size() - own_width.size()).c_str(), &address) !=
            1) {
        return {whole};
    }
    Widening widening{whole};
    constexpr int wider_bits[] = {48, 32};
    for (std::size_t width = 1; width < widening.size(); ++width) {
        const int bits = wider_bits[width - 1];
        // 48 bits keep the first 6 of 16 bytes, and 32 keep 4. Going from narrow to wide lets one
        // buffer serve both.
        std::fill(std::begin(address.s6_addr) + bits / 8, std::end(address.s6_addr), 0);
        char text[INET6_ADDRSTRLEN];
        inet_ntop(AF_INET6, &address, text, sizeof text);
        widening[width] = std::string(text) + '/' + std::to_string(bits);
    }
    return widening;
}

} // namespace tessarim::server
