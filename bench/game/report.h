#pragma once

#include <cstdio>
#include <string>

namespace tessarim::bench {

/// Prints figures beside their bars, and remembers whether one was missed.
class Report {
public:
    void add(const std::string& what, double figure, const char* unit, const std::string& bar,
             bool met) {
        std::printf("%-58s %7.1f %-2s  bar: %s%s\n", what.c_str(), figure, unit, bar.c_str(),
                    met ? "" : "  MISSED");
        std::fflush(stdout);
        missed_ |= !met;
    }

    int exit_code() const { return missed_ ? 1 : 0; }

private:
    bool missed_ = false;
};

} // namespace tessarim::bench
