// How often a fair player wins against every level and every step of the ladder.

#include "match/difficulty.h"

#include <future>

#include "match/deals.h"
#include "report.h"

namespace tessarim::bench {
namespace {

/// It looks four moves ahead and is never careless.
constexpr Strength fair_player{4, 0};
/// So that a share is good to about 1.5 points.
constexpr int matches = 1000;
/// A rise of more than this from one rival to the next is no longer chance.
constexpr double noticeable = 3;

Owner winner_of(const Deal& deal, Strength computer, Random& random) {
    Position position{
        {}, hand_of(deal.set), deal.comp_c, random.chance(50) ? Owner::player : Owner::opponent};
    position.board.field_el =
        draw_elements([&](int low, int high) { return random.roll(low, high); });
    while (!position.board.is_full()) {
        ComputerPlayer mover(position, position.side == Owner::player ? fair_player : computer,
                             random);
        position = position.after(mover.decide());
    }
    return position.leader();
}

std::future<double> percent_won(std::uint64_t seed, Strength computer,
                                std::function<Deal(Random&)> deal) {
    return std::async(std::launch::async, [=] {
        Random random(seed);
        int won = 0;
        for (int n = 0; n < matches; ++n)
            won += winner_of(deal(random), computer, random) == Owner::player;
        return 100.0 * won / matches;
    });
}

void measure_levels(Report& report) {
    Table<Level, std::future<double>> won;
    for (const Level level : Level::all()) {
        won[level] = percent_won(level.value(), strength_of(level), [level](Random& random) {
            return deal_level(level, draw_deck(CardLevel(rival_of(level).value()), random), random);
        });
    }

    double before = 0;
    for (const Rival rival : Rival::all()) {
        std::string what = "won against " + std::string(rival_names[rival]) + ", by level";
        double mean = 0;
        for (int k = 1; k <= levels_per_rival; ++k) {
            const double percent = won[level_against(rival, k)].get();
            what += ' ' + std::to_string(std::lround(percent));
            mean += percent / levels_per_rival;
        }
        const bool is_harder = mean <= before + noticeable;
        if (rival.value() == Rival::first) {
            report.add(what, mean, "%", "75 or more", mean >= 75);
        } else if (rival.value() == Rival::last) {
            report.add(what, mean, "%", "15 to 35", is_harder && mean >= 15 && mean <= 35);
        } else {
            report.add(what, mean, "%", "not noticeably more than the last", is_harder);
        }
        before = mean;
    }
}

void measure_ladder(Report& report) {
    Table<ChallengeStep, std::future<double>> won;
    for (const ChallengeStep step : ChallengeStep::all()) {
        if (step == ladder_finished) break;
        won[step] = percent_won(step.value(), strength_of(step),
                                [step](Random& random) { return deal_challenge(step, random); });
    }
    for (int step = 1; step < ladder_finished.value(); ++step) {
        const int bar = step <= 18 ? 40 : 15;
        const double percent = won[ChallengeStep(step)].get();
        report.add("won on ladder step " + std::to_string(step), percent, "%",
                   std::to_string(bar) + " or more", percent >= bar);
    }
}

} // namespace
} // namespace tessarim::bench

int main() {
    using namespace tessarim::bench;
    Report report;
    measure_levels(report);
    measure_ladder(report);
    return report.exit_code();
}
