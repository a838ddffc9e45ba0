#pragma once

#include <filesystem>

#include "rules/card.h"

namespace tessarim {

/// The texts that make the save guards differ from a bare digest of the values.
struct GuardStrings {
    std::string money;
    std::string level;
    Table<DeckSlot, std::string> set;
};

/// Throws if the file is missing or one of its strings has the wrong form.
GuardStrings load_guard_strings(const std::filesystem::path& file);

/// 32 lower-case hexadecimal digits.
std::string md5_hex(std::string_view text);

} // namespace tessarim
