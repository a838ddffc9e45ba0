/*
 * Renders five sounds and writes each as a WAV file in a sounds folder under the one argument. An
 * exception ends the run with a failure code, and the files written before it stay.
 */
#include <cstdlib>
#include <exception>
#include <filesystem>
#include <iostream>

#include "effects.h"
#include "music.h"
#include "wav.h"

int main(int argc, char** argv) {
    using namespace tessarim::composer;

    // A leading dash, as in --help, brings up the usage instead of naming a folder.
    if (argc != 2 || argv[1][0] == '-') {
        std::cerr << "usage: tessarim-compose OUT_DIR\n";
        return EXIT_FAILURE;
    }
    try {
        const auto folder = std::filesystem::path(argv[1]) / "sounds";
        write_wav(folder / "set_card.wav", placement());
        write_wav(folder / "set_card_beet.wav", capture());
        write_wav(folder / "set_card_bonus.wav", bonus());
        write_wav(folder / "earn.wav", coins());
        write_wav(folder / "music.wav", music());
    } catch (const std::exception& error) {
        std::cerr << "tessarim-compose: " << error.what() << '\n';
        return EXIT_FAILURE;
    }
    return EXIT_SUCCESS;
}
