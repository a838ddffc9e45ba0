#pragma once

#include <algorithm>
#include <string>
#include <string_view>

namespace tessarim::test {

/// Reads a fuzzer's bytes as a row of choices. Once they run out, the first choice is always made.
class Choices {
public:
    explicit Choices(std::string_view bytes) : bytes_(bytes) {}

    bool remain() const { return !bytes_.empty(); }

    /// One of at most 256 numbers.
    int number(int least, int most) {
        if (!remain()) return least;
        const auto byte = static_cast<unsigned char>(bytes_.front());
        bytes_.remove_prefix(1);
        return least + byte % (most - least + 1);
    }
    bool flag() { return number(0, 1) == 1; }
    auto one_of(const auto& values) {
        return values[number(0, static_cast<int>(std::size(values)) - 1)];
    }

    /// Up to the next backslash.
    std::string text() {
        const std::string_view taken = bytes_.substr(0, bytes_.find('\\'));
        bytes_.remove_prefix(std::min(bytes_.size(), taken.size() + 1));
        return std::string(taken);
    }

private:
    std::string_view bytes_;
};

} // namespace tessarim::test
