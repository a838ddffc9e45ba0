#include "platform/system.h"

#include <SDL.h>

#include <cstdlib>
#include <string_view>

namespace tessarim {
namespace {

std::string environment(const char* name) {
    const char* value = std::getenv(name);
    return value ? value : "";
}

} // namespace

std::filesystem::path data_folder() {
    const auto program = std::filesystem::read_symlink("/proc/self/exe");
    return program.parent_path().parent_path() / "share" / "games" / "tessarim";
}

std::filesystem::path default_save_folder() {
    std::filesystem::path data_home = environment("XDG_DATA_HOME");
    if (!data_home.is_absolute())
        data_home = std::filesystem::path(environment("HOME")) / ".local/share";
    return data_home / "tessarim";
}

std::string system_language() {
    for (const char* name : {"LC_ALL", "LC_MESSAGES", "LANG"}) {
        const std::string locale = environment(name);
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
