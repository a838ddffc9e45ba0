#include "save/ini.h"

#define SI_NO_CONVERSION
// The parser is compiled here, whole: a shared build of it would bring a Unicode library that the
// game does not use into every start.
#define SI_IMPLEMENTATION
#include <SimpleIni.h>

#include <algorithm>
#include <string_view>

namespace tessarim {
namespace {

using Parser = CSimpleIniCaseA;

/// The parser itself finds the twins, so that they are read with its line ends, its names and
/// its comments: it is given the text with every value of a key kept.
struct Twins {
    bool sections_repeat = false;
    std::map<std::pair<std::string, std::string>, std::vector<std::string>> keys;
};

Twins twins_in(const Parser& every) {
    Twins twins;
    // Each key in the order in which the text holds it, by the number of its section.
    std::vector<std::pair<int, int>> order;
    Parser::TNamesDepend sections;
    every.GetAllSections(sections);
    int number = 0;
    for (const auto& section : sections) {
        const Parser::TKeyVal& keys = *every.GetSection(section.pItem);
        for (auto key = keys.begin(); key != keys.end(); ++key) {
            order.emplace_back(key->first.nOrder, number);
            // Equal keys stand together, in the order of the text.
            if (key != keys.begin() &&
                std::string_view(std::prev(key)->first.pItem) == key->first.pItem)
                continue;
            const auto [first, last] = keys.equal_range(key->first);
            if (std::next(first) == last) continue;
            std::vector<std::string>& values = twins.keys[{section.pItem, key->first.pItem}];
            for (auto each = first; each != last; ++each) values.emplace_back(each->second);
        }
        ++number;
    }
    std::ranges::sort(order);
    std::vector<bool> left(sections.size());
    for (std::size_t line = 1; line < order.size(); ++line) {
        const int section = order[line].second;
        const int before = order[line - 1].second;
        if (section == before) continue;
        left[static_cast<std::size_t>(before)] = true;
        twins.sections_repeat |= left[static_cast<std::size_t>(section)];
    }
    return twins;
}

} // namespace

struct Ini::Parsed : Parser {};

Ini::Ini(const std::string& text) : parsed_(std::make_unique<Parsed>()) {
    // The parser would stop at a zero byte, and every entry after it would be lost.
    std::string readable = text;
    std::ranges::replace(readable, '\0', '\n');
    parsed_->SetMultiKey(true);
    parsed_->LoadData(readable);
    Twins twins = twins_in(*parsed_);
    // Then each key holds its last value, in the place of its first, as it would have had the
    // parser kept one value a key from the start.
    for (const auto& [name, values] : twins.keys)
        parsed_->SetValue(name.first.c_str(), name.second.c_str(), values.back().c_str(), nullptr,
                          true);
    parsed_->SetMultiKey(false);
    has_flaws_ = twins.sections_repeat || !twins.keys.empty();
    twins_ = std::move(twins.keys);
}

Ini::Ini(Ini&&) noexcept = default;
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
