#pragma once

#include <string>

namespace tessarim {

/// A library that the program opens when it first needs it, rather than the system when the program
/// starts, so that its start-up, and that of everything it depends on, does not delay the first
/// frame. It stays loaded until the program ends.
class SharedLibrary {
public:
    /// Throws if the library cannot be loaded.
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
