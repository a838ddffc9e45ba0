find_package(PkgConfig REQUIRED)
pkg_check_modules(SDL REQUIRED IMPORTED_TARGET sdl2 SDL2_image)
# The game loads these itself when it first needs them, and needs their headers alone.
pkg_check_modules(SDL_loaded REQUIRED SDL2_ttf SDL2_mixer)
pkg_check_modules(simpleini REQUIRED IMPORTED_TARGET simpleini)
# The file that Boost installs; newer CMake has no module of its own for Boost any more.
find_package(Boost 1.74 REQUIRED CONFIG)
find_package(CLI11 REQUIRED)
find_package(CURL REQUIRED)
find_package(Fontconfig REQUIRED)
find_package(JPEG REQUIRED)
find_package(nlohmann_json REQUIRED)
find_package(OpenSSL REQUIRED COMPONENTS Crypto)
find_package(Threads REQUIRED)
