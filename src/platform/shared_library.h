#pragma once

#include <iostream>
#include <map>
#include <mutex>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>

namespace tessarim {

/// A library that the program opens when it first needs it, rather than the system when the program
/// starts, so that its start-up, and that of everything it depends on, does not delay the first
/// frame. It stays loaded until the program ends.
class SharedLibrary {
public:
    /// Why a library could not be loaded.
    class LoadError : public std::runtime_error {
    public:
        LoadError(const std::string& file, std::string reason);
        /// The loader's own words, which name the file that it missed.
        const std::string& reason() const { return reason_; }

    private:
        std::string reason_;
    };

    /// Throws a LoadError if the library cannot be loaded.
    explicit SharedLibrary(std::string file);

    /// Throws if the library lacks the function.
    template <class Function>
    Function* function(const char* name) const {
        return reinterpret_cast<Function*>(address_of(name));
    }

private:
    void* address_of(const char* name) const;

    std::string file_;
    void* handle_;
};

/// The functions that `Functions::of` takes from a library, or why they could not be had.
template <class Functions>
struct LoadedLibrary {
    std::optional<Functions> functions;
    std::string failure;
};

/// Loads a library file once for the whole program. The first time that it fails, that is told on
/// standard error after `telling`.
template <class Functions>
const LoadedLibrary<Functions>& load_once(const std::string& file, std::string_view telling) {
    static std::mutex mutex;
    static std::map<std::string, LoadedLibrary<Functions>> loaded;
    const std::lock_guard lock(mutex);
    const auto [place, is_new] = loaded.try_emplace(file);
    LoadedLibrary<Functions>& library = place->second;
    if (!is_new) return library;
    try {
        library.functions = Functions::of(SharedLibrary(file));
    } catch (const SharedLibrary::LoadError& error) {
        library.failure = error.reason();
    } catch (const std::runtime_error& error) {
        library.failure = error.what();
    }
    if (!library.functions) std::cerr << "tessarim: " << telling << library.failure << '\n';
    return library;
}

} // namespace tessarim
