#include "save/ini.h"

#define SI_NO_CONVERSION
// The parser is compiled here, whole: a shared build of it would bring a Unicode library that the
// game does not use into every start.
#define SI_IMPLEMENTATION
#include <SimpleIni.h>

#include <algorithm>

namespace tessarim {

struct Ini::Parsed : CSimpleIniCaseA {};

Ini::Ini(const std::string& text) : parsed_(std::make_unique<Parsed>()) {
    // The parser would stop at a zero byte, and every entry after it would be lost.
    std::string readable = text;
    std::ranges::replace(readable, '\0', '\n');
    parsed_->LoadData(readable);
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
