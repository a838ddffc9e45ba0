#pragma once

#include <sys/resource.h>

namespace tessarim::server {

/// The usual limit of 1,024 open files would also be the limit of players.
inline void raise_open_file_limit() {
    rlimit limit{};
    if (getrlimit(RLIMIT_NOFILE, &limit) != 0) return;
    limit.rlim_cur = limit.rlim_max;
    setrlimit(RLIMIT_NOFILE, &limit);
}

} // namespace tessarim::server
