// A position to practise each technique on, over 20 seeds: the median and the
// worst of the time to find one, within the wait of 10 s the command gives
// it. A technique not found within the wait on its first seeds is reported,
// and its other seeds are not tried. Names given as arguments ("Hidden quad")
// measure only those techniques.
#include "bench_report.h"
#include "practise.h"
#include "puzzle_sets.h"

#include <algorithm>
#include <cstdio>
#include <string>
#include <vector>

namespace {

constexpr double Ms = 1e6;
constexpr int Seeds = 20;
constexpr int TriesBeforeGivingUp = 2;
constexpr std::chrono::milliseconds Wait { 10000 };

// Forcing nets are shown but have no target: forcing chains do.
bool isForcingNet(solver::Technique technique)
{
    return technique == solver::Technique::ForcingNet
        || technique == solver::Technique::NestedForcingNet;
}

bool techniqueRow(solver::Technique technique)
{
    const std::atomic<bool> never = false;
    std::vector<double> times;
    int found = 0;
    for (int seed = 1; seed <= Seeds; ++seed) {
        bool got = false;
        times.push_back(nsOf([&] {
            got = solver::practisePosition(technique, std::uint64_t(seed), never, Wait).has_value();
        }));
        found += got;
        if (!got && seed <= TriesBeforeGivingUp && found == 0)
            break;
    }
    const Spread spread = spreadOf(times);
    const bool measured = !isForcingNet(technique);
    const bool pass
        = found == int(times.size()) && spread.median <= 2000 * Ms && spread.worst <= 10000 * Ms;
    return printRow("Practise " + solver::techniqueName(technique) + ": found on "
            + std::to_string(found) + " of " + std::to_string(times.size()) + " seeds",
        "median " + formatTime(spread.median) + ", worst " + formatTime(spread.worst), "2 s",
        spread.median / (2000 * Ms),
        measured ? "median ≤ 2 s, worst ≤ 10 s" : "forcing net: shown only", pass || !measured);
}

} // namespace

int main(int argc, char **argv)
{
    const std::vector<std::string> chosen(argv + 1, argv + argc);
    bool pass = true;
    for (int row = 0; row < solver::TechniqueCount; ++row) {
        const auto technique = solver::Technique(row);
        if (chosen.empty()
            || std::find(chosen.begin(), chosen.end(), solver::techniqueName(technique))
                != chosen.end())
            pass &= techniqueRow(technique);
    }
    return pass ? 0 : 1;
}
