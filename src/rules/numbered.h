#pragma once

#include <array>
#include <cassert>
#include <compare>
#include <cstddef>
#include <cstdint>
#include <optional>

namespace tessarim {

/// A whole number from First to Last. Each Tag makes a type of its own, so that a card number
/// cannot be passed where a card index or a field is meant.
template <class Tag, int First, int Last>
class Numbered {
public:
    static constexpr int first = First;
    static constexpr int last = Last;
    static constexpr std::size_t count = Last - First + 1;

    constexpr Numbered() = default;
    constexpr explicit Numbered(int value) : value_(static_cast<std::uint8_t>(value)) {
        assert(value >= First && value <= Last);
    }

    /// For numbers that come from outside the program.
    static constexpr std::optional<Numbered> checked(std::int64_t value) {
        if (value < First || value > Last) return std::nullopt;
        return Numbered(static_cast<int>(value));
    }

    static constexpr std::array<Numbered, count> all() {
        std::array<Numbered, count> numbers;
        for (int value = First; value <= Last; ++value) numbers[value - First] = Numbered(value);
        return numbers;
    }

    constexpr int value() const { return value_; }
    /// The distance from the first number.
    constexpr int offset() const { return value_ - First; }

    constexpr auto operator<=>(const Numbered&) const = default;

private:
    std::uint8_t value_ = First;
};

/// An array with one entry for each value of a Numbered type, indexed by that type alone.
template <class Key, class Value>
struct Table {
    std::array<Value, Key::count> entries{};

    constexpr Value& operator[](Key key) { return entries[key.offset()]; }
    constexpr const Value& operator[](Key key) const { return entries[key.offset()]; }

    constexpr auto begin() { return entries.begin(); }
    constexpr auto end() { return entries.end(); }
    constexpr auto begin() const { return entries.begin(); }
    constexpr auto end() const { return entries.end(); }

    bool operator==(const Table&) const = default;
};

} // namespace tessarim
