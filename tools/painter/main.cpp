/*
 * Collects the jobs for all pictures and runs them into the folder named on the command line,
 * returning 2 for wrong usage and 1 after an exception.
 */
#include <exception>
#include <iostream>
#include <vector>

#include "painter/cards/card_files.h"
#include "painter/interface/interface_files.h"
#include "painter/portraits/portrait_files.h"
#include "painter/studio.h"

int main(int argc, char** argv) {
    using namespace tessarim::painter;

    // The count is tested first, since argv[1] is null without an argument. A leading dash, as in
    // --help, prints the usage.
    if (argc != 2 || argv[1][0] == '-') {
        std::cerr << "usage: tessarim-paint OUT_DIR\n";
        return 2;
    }
    try {
        const Studio studio(argv[1]);
        // The slow pictures come first, so that all threads finish together.
        std::vector<Job> jobs;
        add_interface_jobs(jobs);
        add_portrait_jobs(jobs);
        add_card_jobs(jobs);
        studio.run(jobs);
    } catch (const std::exception& error) {
        std::cerr << "tessarim-paint: " << error.what() << '\n';
        return 1;
    }
}
