#pragma once

#include <filesystem>
#include <functional>
#include <string>

namespace tessarim {

/// share/games/tessarim beside the folder of the running program. Not share/tessarim, which is
/// the save folder too when the game is installed into ~/.local.
std::filesystem::path data_folder();
/// Where the user's folders are looked up. Tests stand in for the system.
struct UserLookup {
    /// The value of an environment variable; empty if it is not set.
    std::function<std::string(const char* name)> variable;
    /// The home folder that the password database gives the user who runs the program; empty if
    /// it gives none.
    std::function<std::string()> home_in_passwords;
};
const UserLookup& system_user();
/// $XDG_DATA_HOME/tessarim, or else .local/share/tessarim in the home folder: that of HOME, or else
/// the one in the password database. Throws if there is none.
std::filesystem::path default_save_folder(const UserLookup& user = system_user());
/// The language code of the system locale, such as "de".
std::string system_language();
bool runs_on_android();
/// Tells a player who started the game from a menu, and has no terminal, why it stopped. Does
/// nothing where no window can be shown.
void show_fatal_error(const std::string& text);

} // namespace tessarim
