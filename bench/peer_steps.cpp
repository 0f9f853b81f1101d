// Our next step beside HoDoKu's, which solvers learn the advanced techniques with.
// HoDoKu runs outside the repository, on the files this program writes:
//   peer_steps positions > positions.txt      positions from the middle of hard published puzzles
//   peer_steps extreme > extreme.txt          puzzles dealt as Extreme, seeds 1-40
//   java -cp <hodoku classes> sudoku.Main /vp /o stdout /bs positions.txt > positions.out
//   peer_steps compare positions.out          whose next step is harder, by tier
//   peer_steps paths extreme.out              the forcing steps' share of whole paths
//   peer_steps harder positions.out           each harder position with both steps
// HoDoKu's library format: the givens, '+' before a placed digit, then the
// marks struck as digit-row-column.
#include "explanation.h"
#include "generator.h"
#include "ladder.h"
#include "peer_tiers.h"
#include "puzzle_sets.h"

#include <cstdio>
#include <fstream>
#include <iostream>
#include <map>
#include <sstream>
#include <string>
#include <vector>

namespace {

using solver::Candidates;
using solver::DigitSet;
using solver::Grid;

struct Position
{
    Grid digits {};
    Candidates marks {};
    Grid givens {};
};

std::string libraryLine(const Position &position)
{
    std::string cells, struck;
    const Candidates allowed = solver::candidatesOf(position.digits);
    for (int cell = 0; cell < solver::CellCount; ++cell) {
        const int digit = position.digits[cell];
        if (digit != 0 && position.givens[cell] == 0)
            cells += '+';
        cells += digit != 0 ? char('0' + digit) : '.';
        solver::forEachDigit(DigitSet(allowed[cell] & ~position.marks[cell]), [&](int gone) {
            struck += (struck.empty() ? "" : " ") + std::to_string(gone)
                + char('1' + solver::rowOf(cell)) + char('1' + solver::colOf(cell));
        });
    }
    return ":0000:x:" + cells + ":" + struck + "::";
}

// The position of a library line, or nothing if the line is not one.
std::optional<Position> positionOf(const std::string &line)
{
    if (line.rfind(":0000:x:", 0) != 0)
        return std::nullopt;
    std::istringstream fields(line.substr(8));
    std::string cells, struck;
    std::getline(fields, cells, ':');
    std::getline(fields, struck, ':');
    Position position;
    int cell = 0;
    for (std::size_t i = 0; i < cells.size() && cell < solver::CellCount; ++i, ++cell) {
        const bool placed = cells[i] == '+';
        i += placed;
        const int digit = cells[i] >= '1' && cells[i] <= '9' ? cells[i] - '0' : 0;
        position.digits[cell] = std::uint8_t(digit);
        position.givens[cell] = std::uint8_t(placed ? 0 : digit);
    }
    position.marks = solver::candidatesOf(position.digits);
    std::istringstream gone(struck);
    for (std::string mark; gone >> mark;) {
        const int at = (mark[1] - '1') * 9 + (mark[2] - '1');
        position.marks[at] &= DigitSet(~solver::digitBit(mark[0] - '0'));
    }
    return position;
}

std::optional<solver::Step> ourStep(const Position &position)
{
    return solver::nextStep(position.digits, position.marks, solver::Uniqueness::Known);
}

// The position before the middle one of the puzzle's steps that are not singles.
std::optional<Position> middleOf(const Grid &puzzle)
{
    Position position { puzzle, solver::candidatesOf(puzzle), puzzle };
    std::vector<Position> advanced;
    while (const auto step = ourStep(position)) {
        if (tierOf(step->technique) != Tier::Singles)
            advanced.push_back(position);
        solver::apply(*step, position.digits, position.marks);
    }
    if (advanced.empty())
        return std::nullopt;
    return advanced[advanced.size() / 2];
}

// 300 positions: every other one of the forum's hardest, then top95 and top1465 in turn.
int printPositions()
{
    const std::vector<std::pair<std::string, int>> lists
        = { { "forum_hardest_1106.txt", 2 }, { "top95.txt", 2 }, { "magictour_top1465.txt", 20 } };
    int printed = 0;
    for (const auto &[name, every] : lists) {
        const std::vector<Grid> puzzles = readPuzzles(name);
        for (std::size_t i = 0; i < puzzles.size() && printed < 300; i += std::size_t(every)) {
            if (const auto middle = middleOf(puzzles[i])) {
                std::printf("%s\n", libraryLine(*middle).c_str());
                ++printed;
            }
        }
    }
    return 0;
}

int printExtreme()
{
    for (std::uint64_t seed = 1; seed <= 40; ++seed)
        std::printf("%s\n", solver::textOf(solver::generate(solver::Level::Extreme, seed)).c_str());
    return 0;
}

// HoDoKu's output: each puzzle's line as it was read, then a line per step indented by three.
struct PeerPath
{
    std::string line;
    std::vector<std::string> steps;
};

bool isPuzzleLine(const std::string &line)
{
    return line.size() > std::size_t(solver::CellCount) && line[solver::CellCount] == ' '
        && line.find_first_not_of(".123456789") == std::size_t(solver::CellCount);
}

std::vector<PeerPath> readPeerPaths(const std::string &name)
{
    std::ifstream file(name);
    std::vector<PeerPath> paths;
    for (std::string line; std::getline(file, line) && line != "Done!";) {
        if (line.rfind(":0000:x:", 0) == 0 || isPuzzleLine(line))
            paths.push_back({ line.substr(0, line.find(" #")), {} });
        else if (!paths.empty() && line.rfind("   ", 0) == 0 && line.size() > 3 && line[3] != ' ')
            paths.back().steps.push_back(line.substr(3));
    }
    return paths;
}

// Each position of HoDoKu's output that both give a step for: the path, the position, our
// step, and both steps' tiers.
template<typename Compared>
void forEachCompared(const std::string &name, Compared compared)
{
    for (const PeerPath &path : readPeerPaths(name)) {
        const auto position = positionOf(path.line);
        const auto ours = position ? ourStep(*position) : std::nullopt;
        if (ours && !path.steps.empty())
            compared(
                path, *position, *ours, tierOf(ours->technique), peerTierOf(path.steps.front()));
    }
}

int compareSteps(const std::string &name)
{
    int same = 0, simpler = 0, harder = 0;
    std::map<std::string, int> harderPairs;
    forEachCompared(
        name, [&](const PeerPath &, const auto &, const auto &, Tier mine, Tier theirs) {
            same += mine == theirs;
            simpler += mine < theirs;
            harder += mine > theirs;
            if (mine > theirs)
                ++harderPairs[tierName(mine) + " where HoDoKu has " + tierName(theirs)];
        });
    const double all = same + simpler + harder;
    std::printf("| our next step beside HoDoKu's | positions |\n| --- | --- |\n");
    std::printf("| same tier | %.1f%% (%d) |\n| simpler | %.1f%% (%d) |\n", 100 * same / all, same,
        100 * simpler / all, simpler);
    std::printf("| harder | %.1f%% (%d) |\n", 100 * harder / all, harder);
    for (const auto &[pair, count] : harderPairs)
        std::printf("|   %s | %d |\n", pair.c_str(), count);
    return 0;
}

// For diagnosis: each position where our step is harder, its line, our step and HoDoKu's.
int listHarder(const std::string &name)
{
    forEachCompared(name,
        [](const PeerPath &path, const auto &position, const auto &ours, Tier mine, Tier theirs) {
            if (mine <= theirs)
                return;
            std::printf("%s\n  ours [%s]: %s\n    %s\n  HoDoKu [%s]: %s\n", path.line.c_str(),
                tierName(mine).c_str(), solver::pathLine(ours).c_str(),
                solver::notation(ours, position.digits, position.marks).c_str(),
                tierName(theirs).c_str(), path.steps.front().c_str());
        });
    return 0;
}

int compareForcing(const std::string &name)
{
    long ourForcing = 0, ourSteps = 0, peerForcing = 0, peerSteps = 0;
    int ourPuzzles = 0, peerPuzzles = 0;
    for (const PeerPath &path : readPeerPaths(name)) {
        Position position { solver::gridFromText(path.line), {}, {} };
        position.marks = solver::candidatesOf(position.digits);
        long forcing = 0;
        while (const auto step = ourStep(position)) {
            ++ourSteps;
            forcing += tierOf(step->technique) >= Tier::ForcingChains;
            solver::apply(*step, position.digits, position.marks);
        }
        ourForcing += forcing;
        ourPuzzles += forcing > 0;
        long theirs = 0;
        for (const std::string &step : path.steps)
            theirs += peerTierOf(step) >= Tier::ForcingChains;
        peerSteps += long(path.steps.size());
        peerForcing += theirs;
        peerPuzzles += theirs > 0;
    }
    std::printf("forcing steps: ours %.1f%% of %ld, needed in %d puzzles; HoDoKu's %.1f%% of %ld, "
                "needed in %d\n",
        100.0 * double(ourForcing) / double(ourSteps), ourSteps, ourPuzzles,
        100.0 * double(peerForcing) / double(peerSteps), peerSteps, peerPuzzles);
    return 0;
}

} // namespace

int main(int argc, char **argv)
{
    const std::string mode = argc > 1 ? argv[1] : "";
    if (mode == "positions")
        return printPositions();
    if (mode == "extreme")
        return printExtreme();
    if (mode == "compare" && argc > 2)
        return compareSteps(argv[2]);
    if (mode == "paths" && argc > 2)
        return compareForcing(argv[2]);
    if (mode == "harder" && argc > 2)
        return listHarder(argv[2]);
    std::cerr << "usage: peer_steps positions | extreme | compare <out> | paths <out> | harder "
                 "<out>\n";
    return 2;
}
