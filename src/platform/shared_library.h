#pragma once

#include <stdexcept>
#include <string>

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

} // namespace tessarim
