/*
 * Queues one job for each character and size; each job paints the mosaic and the classic version
 * and saves both. The prefix g_ marks the large layout and the ending _2 the denser set, as in
 * g_obrin_2.png.
 */
#include "painter/portraits/portrait_files.h"

#include "painter/portraits/portrait.h"

namespace tessarim::painter {
namespace {

Job portrait_job(const Character& character, const Composition& layout, const std::string& prefix) {
    // Captures copies, because the job runs after the characters passed in are gone.
    return [=](const Studio& studio) {
        Canvas hd(layout.size, hd_set.density);
        paint_mosaic_portrait(hd, studio.fonts(), character, layout);
        studio.save(hd, hd_set, prefix + character.name + "_2.png");

        Canvas classic(layout.size, classic_set.density);
        paint_classic_portrait(classic, studio.fonts(), character, layout);
        studio.save(classic, classic_set, prefix + character.name + ".png");
    };
}

} // namespace

void add_portrait_jobs(std::vector<Job>& jobs) {
    jobs.push_back(portrait_job(guide(), large_portrait, "g_"));
    for (const Character& opponent : opponents()) {
        jobs.push_back(portrait_job(opponent, large_portrait, "g_"));
        jobs.push_back(portrait_job(opponent, small_portrait, ""));
    }
}

} // namespace tessarim::painter
