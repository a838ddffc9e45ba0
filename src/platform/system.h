#pragma once

#include <filesystem>
#include <string>

namespace tessarim {

/// share/games/tessarim beside the folder of the running program. Not share/tessarim, which is
/// the save folder too when the game is installed into ~/.local.
std::filesystem::path data_folder();
/// $XDG_DATA_HOME/tessarim
std::filesystem::path default_save_folder();
/// The language code of the system locale, such as "de".
std::string system_language();
bool runs_on_android();
/// Tells a player who started the game from a menu, and has no terminal, why it stopped. Does
/// nothing where no window can be shown.
void show_fatal_error(const std::string& text);

} // namespace tessarim
