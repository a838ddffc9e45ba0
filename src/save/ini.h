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
    std::string text() const;

private:
    struct Parsed;

    std::unique_ptr<Parsed> parsed_;
    bool changed_ = false;
};

} // namespace tessarim
