#pragma once

#include "protocol/status.h"

namespace tessarim::server {

using protocol::Status;

/// Thrown to end a request with that status. Whoever changes a room makes every check first.
struct Refusal {
    Status status;
};

inline void require(bool condition, Status otherwise) {
    if (!condition) throw Refusal{otherwise};
}

} // namespace tessarim::server
