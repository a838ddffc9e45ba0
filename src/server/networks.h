#pragma once

#include <array>
#include <string>
#include <string_view>

namespace tessarim::server {

/// A network and the wider groups of addresses around it, its own name first. A crowd can have a
/// whole /32 of IPv6 addresses as easily as a household has its /56, so the limits that choose who
/// gives way count every width.
using Widening = std::array<std::string, 3>;

/// An IPv6 network is named as its /56 with "/56" after it, and lies in its /48 and its /32. Any
/// other network, such as an IPv4 address, lies in no wider group: the names of those are empty.
Widening widening_of(std::string_view network);

} // namespace tessarim::server
