#include "save/ini.h"

#define SI_NO_CONVERSION
// The parser is compiled here, whole: a shared build of it would bring a Unicode library that the
// game does not use into every start.
#define SI_IMPLEMENTATION
#include <SimpleIni.h>

#include <algorithm>
#include <cctype>
#include <set>
#include <sstream>

namespace tessarim {
namespace {

/// As the parser reads names: without the blanks around them, and in any case.
std::string name_in(std::string_view text) {
    const auto blank = [](unsigned char c) { return std::isspace(c) != 0; };
    while (!text.empty() && blank(text.front())) text.remove_prefix(1);
    while (!text.empty() && blank(text.back())) text.remove_suffix(1);
    std::string name(text);
    std::ranges::transform(name, name.begin(), [](unsigned char c) { return std::tolower(c); });
    return name;
}

bool repeats_in(const std::string& text) {
    std::set<std::string> sections;
    std::set<std::pair<std::string, std::string>> keys;
    std::string section;
    std::istringstream lines(text);
    for (std::string line; std::getline(lines, line);) {
        const std::string name = name_in(line);
        if (name.empty() || name.front() == ';' || name.front() == '#') continue;
        if (name.front() == '[') {
            section = name_in(std::string_view(name).substr(1, name.find(']') - 1));
            if (!sections.insert(section).second) return true;
        } else if (const auto equals = name.find('='); equals != std::string::npos) {
            if (!keys.emplace(section, name_in(name.substr(0, equals))).second) return true;
        }
    }
    return false;
}

} // namespace

struct Ini::Parsed : CSimpleIniCaseA {};

Ini::Ini(const std::string& text) : parsed_(std::make_unique<Parsed>()) {
    // The parser would stop at a zero byte, and every entry after it would be lost.
    std::string readable = text;
    std::ranges::replace(readable, '\0', '\n');
    parsed_->LoadData(readable);
    has_repeats_ = repeats_in(readable);
}

Ini::~Ini() = default;

std::optional<std::string> Ini::read(const char* section, const std::string& key) const {
    const char* value = parsed_->GetValue(section, key.c_str());
    if (!value) return std::nullopt;
    return value;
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
