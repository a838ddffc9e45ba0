/*
 * Creates the output folders up front, then lets worker threads paint jobs that save into them.
 */
#include "painter/studio.h"

#include <algorithm>
#include <atomic>
#include <future>
#include <thread>
#include <utility>

#include "painter/drawing/image_file.h"

namespace tessarim::painter {

Studio::Studio(std::filesystem::path out_dir) : out_dir_(std::move(out_dir)) {
    for (const ArtSet set : {hd_set, classic_set, interface_set}) {
        std::filesystem::create_directories(out_dir_ / set.folder);
    }
}

void Studio::save(const Canvas& picture, ArtSet set, std::string_view file) const {
    write_image(picture, out_dir_ / set.folder / file);
}

void Studio::run(const std::vector<Job>& jobs) const {
    std::atomic<std::size_t> next = 0;
    const auto work = [&] {
        // Each increment claims a different index, so no job runs twice.
        for (std::size_t job = next++; job < jobs.size(); job = next++) jobs[job](*this);
    };
    // hardware_concurrency() may return 0.
    std::vector<std::future<void>> workers(std::max(1U, std::thread::hardware_concurrency()));
    for (auto& worker : workers) worker = std::async(std::launch::async, work);
    // get() rethrows a job's error; the remaining futures then block in their destructors, before
    // `next` and `work` go away.
    for (auto& worker : workers) worker.get();
}

} // namespace tessarim::painter
