#include "save/ini.h"

#define SI_NO_CONVERSION
// The parser is compiled here, whole: a shared build of it would bring a Unicode library that the
// game does not use into every start.
#define SI_IMPLEMENTATION
#include <SimpleIni.h>

#include <algorithm>
#include <set>
#include <string_view>

namespace tessarim {
namespace {

using Parser = CSimpleIniCaseA;

/// Ends the text after its last line end, as the parser tells them. The game ends every line
/// that it writes, so a line with no end was cut, and nothing in it can be believed.
bool cut_off_unended(std::string& text) {
    const std::size_t end = text.find_last_of("\r\n");
    const std::size_t whole = end == std::string::npos ? 0 : end + 1;
    if (whole == text.size()) return false;
    text.resize(whole);
    return true;
}

/// What the parser reads of the text, with every value of a key that comes twice.
struct Reading {
    bool sections_repeat = false;
    std::map<std::pair<std::string, std::string>, std::vector<std::string>> twins;
};

/// The parser itself finds the twins, so that they are read with its line ends, its names and
/// its comments.
Reading twins_in(const std::string& text) {
    Parser every(false, /*a_bMultiKey=*/true);
    every.LoadData(text);
    struct Line {
        int order;
        std::string_view section;
        std::string_view key;
        const char* value;
    };
    std::vector<Line> lines;
    Parser::TNamesDepend sections;
    every.GetAllSections(sections);
    for (const auto& section : sections) {
        for (const auto& [key, value] : *every.GetSection(section.pItem))
            lines.push_back({key.nOrder, section.pItem, key.pItem, value});
    }
    std::ranges::sort(lines, {}, &Line::order);

    Reading reading;
    std::map<std::pair<std::string_view, std::string_view>, std::vector<std::string>> values;
    std::set<std::string_view> sections_before;
    std::optional<std::string_view> section;
    for (const Line& line : lines) {
        if (line.section != section) {
            if (section) sections_before.insert(*section);
            reading.sections_repeat |= sections_before.contains(line.section);
            section = line.section;
        }
        values[{line.section, line.key}].emplace_back(line.value);
    }
    for (auto& [name, all] : values) {
        if (all.size() > 1)
            reading.twins.emplace(std::pair(name.first, name.second), std::move(all));
    }
    return reading;
}

} // namespace

struct Ini::Parsed : Parser {};

Ini::Ini(const std::string& text) : parsed_(std::make_unique<Parsed>()) {
    // The parser would stop at a zero byte, and every entry after it would be lost.
    std::string readable = text;
    std::ranges::replace(readable, '\0', '\n');
    has_flaws_ = cut_off_unended(readable);
    parsed_->LoadData(readable);
    Reading reading = twins_in(readable);
    has_flaws_ |= reading.sections_repeat || !reading.twins.empty();
    twins_ = std::move(reading.twins);
}

Ini::~Ini() = default;

std::optional<std::string> Ini::read(const char* section, const std::string& key) const {
    const char* value = parsed_->GetValue(section, key.c_str());
    if (!value) return std::nullopt;
    return value;
}

std::vector<std::string> Ini::read_all(const char* section, const std::string& key) const {
    if (const auto twins = twins_.find({section, key}); twins != twins_.end()) return twins->second;
    if (const auto value = read(section, key)) return {*value};
    return {};
}

void Ini::choose(const char* section, const std::string& key, const std::string& value) {
    parsed_->SetValue(section, key.c_str(), value.c_str());
}

void Ini::write(const char* section, const std::string& key, const std::string& value) {
    if (read(section, key) == value) return;
    parsed_->SetValue(section, key.c_str(), value.c_str());
    changed_ = true;
}

std::string Ini::text() const {
    std::string text;
    parsed_->Save(text);
    return text;
}

} // namespace tessarim
