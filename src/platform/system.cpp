/*
 * Finds the folders for data and saves, the user's language and the platform, and shows a fatal
 * error in a box. The save folder is worked out through a UserLookup, which system_user fills with
 * the real environment and password database. The language is read from the environment directly.
 * An unset variable and an empty one both arrive as an empty string and count as the same.
 */
#include "platform/system.h"

#include <SDL.h>
#include <pwd.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <stdexcept>
#include <string_view>
#include <vector>

namespace tessarim {
namespace {

std::string environment(const char* name) {
    const char* value = std::getenv(name);
    return value ? value : "";
}

/// Only a user who has no HOME needs it, so it is looked up only then.
std::string home_in_passwords() {
    passwd entry{};
    passwd* found = nullptr;
    std::vector<char> buffer(1024);
    // ERANGE means that the entry did not fit, so 1024 bytes become 2048 and so on; another result
    // ends the loop.
    while (getpwuid_r(getuid(), &entry, buffer.data(), buffer.size(), &found) == ERANGE)
        buffer.resize(buffer.size() * 2);
    // pw_dir points into the buffer, so it is copied into the returned string before the buffer
    // goes.
    return found && found->pw_dir ? found->pw_dir : "";
}

} // namespace

std::filesystem::path data_folder() {
    const auto program = std::filesystem::read_symlink("/proc/self/exe");
    // Drops the program's name, then its folder: /usr/bin/tessarim gives
    // /usr/share/games/tessarim.
    return program.parent_path().parent_path() / "share" / "games" / "tessarim";
}

const UserLookup& system_user() {
    static const UserLookup user{environment, home_in_passwords};
    return user;
}

std::filesystem::path default_save_folder(const UserLookup& user) {
    std::filesystem::path data_home = user.variable("XDG_DATA_HOME");
    // An unset or relative value is not absolute and falls through to HOME.
    if (data_home.is_absolute()) return data_home / "tessarim";

    std::filesystem::path home = user.variable("HOME");
    if (home.empty()) {
        home = user.home_in_passwords();
        // Otherwise the save would lie below whatever folder the game was started from.
        if (!home.is_absolute()) {
            throw std::runtime_error(
                "cannot find a save folder, since HOME is not set and the password database "
                "names no home folder; choose one with --save-dir");
        }
    }
    return home / ".local/share/tessarim";
}

std::string system_language() {
    for (const char* name : {"LC_ALL", "LC_MESSAGES", "LANG"}) {
        const std::string locale = environment(name);
        // "de_DE.UTF-8" gives "de"; a locale without a separator, such as "C", is kept whole.
        if (!locale.empty()) return locale.substr(0, locale.find_first_of("_.@"));
    }
    return "";
}

bool runs_on_android() {
    return std::string_view(SDL_GetPlatform()) == "Android";
}

void show_fatal_error(const std::string& text) {
    std::string sentence = text;
    if (!sentence.empty() && sentence[0] >= 'a' && sentence[0] <= 'z') sentence[0] -= 'a' - 'A';
    SDL_ShowSimpleMessageBox(SDL_MESSAGEBOX_ERROR, "Tessarim", sentence.c_str(), nullptr);
}

} // namespace tessarim
