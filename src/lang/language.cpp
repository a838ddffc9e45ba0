/*
 * Maps a language code to the function that builds its texts, through one constant table.
 * find_language searches the table and place_of turns the match into an index. The table's order
 * therefore sets the cycle of next_language, the list in language_codes and the fallback, which is
 * the entry at index 0.
 */
#include "lang/language.h"

#include <algorithm>

#include "lang/languages/languages.h"

namespace tessarim {
namespace {

struct Language {
    std::string_view code;
    Strings (*strings)(Title);
};

constexpr std::array<Language, 8> languages{{
    {"en", english},
    {"ru", russian},
    {"fr", french},
    {"de", german},
    {"ja", japanese},
    {"ko", korean},
    {"es", spanish},
    {"it", italian},
}};

const Language* find_language(std::string_view code) {
    const auto found = std::ranges::find(languages, code, &Language::code);
    return found == languages.end() ? nullptr : &*found;
}

std::size_t place_of(std::string_view lang) {
    const Language* found = find_language(lang);
    return found ? static_cast<std::size_t>(found - languages.data()) : 0;
}

} // namespace

Strings load_language(const Settings& settings) {
    const bool second_title = settings.on_android && settings.developer_stat == "none";
    return languages[place_of(settings.lang)].strings(second_title ? Title::halvane
                                                                   : Title::tessarim);
}

bool is_language(std::string_view code) {
    return find_language(code) != nullptr;
}

std::string language_codes() {
    std::string list;
    for (const Language& language : languages) {
        // Compares addresses, so the loop has to bind by reference: a copy would not equal back(),
        // and " or " would not appear.
        if (!list.empty()) list += &language == &languages.back() ? " or " : ", ";
        list += language.code;
    }
    return list;
}

// From "it", index 7, (7 + 1) % 8 gives 0 and so "en". An unknown code counts as index 0 and gives
// "ru".
std::string next_language(std::string_view lang) {
    return std::string(languages[(place_of(lang) + 1) % languages.size()].code);
}

} // namespace tessarim
