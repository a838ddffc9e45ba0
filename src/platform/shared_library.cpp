/*
 * Opens a library with dlopen and finds its functions by name, throwing where either fails.
 */
#include "platform/shared_library.h"

#include <dlfcn.h>

namespace tessarim {

SharedLibrary::LoadError::LoadError(const std::string& file, std::string reason)
    : std::runtime_error("cannot load " + file + ": " + reason), reason_(std::move(reason)) {}

// RTLD_NOW resolves the library's undefined functions here, so a missing one fails the load
// instead of a later call.
SharedLibrary::SharedLibrary(std::string file)
    : file_(std::move(file)), handle_(dlopen(file_.c_str(), RTLD_NOW | RTLD_LOCAL)) {
    if (handle_) return;
    // Reading the message also clears it, so it is fetched once and kept.
    const char* const reason = dlerror();
    throw LoadError(file_, reason ? reason : file_ + ": the loader tells no reason");
}

void* SharedLibrary::address_of(const char* name) const {
    void* const address = dlsym(handle_, name);
    if (!address) throw std::runtime_error("cannot find " + std::string(name) + " in " + file_);
    return address;
}

} // namespace tessarim
