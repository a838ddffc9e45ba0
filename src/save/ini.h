#pragma once

#include <memory>
#include <optional>
#include <string>

namespace tessarim {

/// The content of a plain INI file. Entries and comments that nobody asks for are kept.
class Ini {
public:
    explicit Ini(const std::string& text);
    ~Ini();

    std::optional<std::string> read(const char* section, const std::string& key) const;
    void write(const char* section, const std::string& key, const std::string& value);

    /// Whether a write has made a difference.
    bool is_changed() const { return changed_; }
    /// Whether the text had a section, or a key within one, twice: only the last would be read,
    /// and the next text would hold that alone.
    bool has_repeats() const { return has_repeats_; }
    /// Has the next text hold each of them once, with the value that is read.
    void drop_repeats() {
        changed_ |= has_repeats_;
        has_repeats_ = false;
    }
    std::string text() const;

private:
    struct Parsed;

    std::unique_ptr<Parsed> parsed_;
    bool changed_ = false;
    bool has_repeats_;
};

} // namespace tessarim
