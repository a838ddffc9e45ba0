#pragma once

#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace tessarim {

/// The content of a plain INI file. Entries and comments that nobody asks for are kept. Names are
/// read as written, in their case.
class Ini {
public:
    explicit Ini(const std::string& text);
    Ini(Ini&&) noexcept;
    ~Ini();

    std::optional<std::string> read(const char* section, const std::string& key) const;
    /// Every value that the text held for the key, in its order. `read` gives the last of them
    /// unless another was chosen.
    std::vector<std::string> read_all(const char* section, const std::string& key) const;
    /// Has `read` give another of the values that the text held for the key. That is no change to
    /// the text, though the next one holds that value alone.
    void choose(const char* section, const std::string& key, const std::string& value);
    void write(const char* section, const std::string& key, const std::string& value);

    /// Whether a write has made a difference.
    bool is_changed() const { return changed_; }
    /// Whether the text is unlike any that the game writes: a section, or a key within one, came
    /// twice. Of twins only one is read; the next text would hold that one alone.
    bool has_flaws() const { return has_flaws_; }
    /// Has the next text be written, with what is read.
    void drop_flaws() {
        changed_ |= has_flaws_;
        has_flaws_ = false;
    }
    std::string text() const;

private:
    struct Parsed;
    using Name = std::pair<std::string, std::string>;

    std::unique_ptr<Parsed> parsed_;
    /// The values of each key that the text held more than once, in its order.
    std::map<Name, std::vector<std::string>> twins_;
    bool changed_ = false;
    bool has_flaws_ = false;
};

} // namespace tessarim
