#include "techniques/finders.h"
#include "techniques/units.h"

#include <algorithm>
#include <bit>

// Sue de Coq: two or three cells where a box meets a line hold at least two
// digits more than cells. Add cells of the line outside the box and cells of
// the box outside the line. A digit lies at most once on the line's part (the
// meeting cells and the line's side) and once in the box's part, so twice
// only when it lies on both sides. When the cells are as many as their
// digits, those of both sides counted twice, each digit lies as often as it
// can: one of the line's side on the line, one of the box's side in the box,
// one of both sides on both, and one of neither in the meeting cells, so it
// goes from the rest of the line and of the box.
namespace solver {
namespace {

    // Empty cells of a group, and the digits of each choice of them (bit i: the i-th cell).
    struct Cells
    {
        std::vector<int> cells;
        std::vector<DigitSet> digitsOf; // per choice
    };

    // The empty cells of `unit` that are, or are not, in `other` too.
    Cells cellsOf(const Candidates &marks, int unit, int other, bool inOther)
    {
        Cells found;
        const auto &others = Units.cells[other];
        for (int cell : Units.cells[unit]) {
            const bool shared = std::find(others.begin(), others.end(), cell) != others.end();
            if (marks[cell] != 0 && shared == inOther)
                found.cells.push_back(cell);
        }
        found.digitsOf.assign(std::size_t(1) << found.cells.size(), 0);
        for (std::size_t chosen = 1; chosen < found.digitsOf.size(); ++chosen) {
            const int low = std::countr_zero(chosen);
            found.digitsOf[chosen]
                = found.digitsOf[chosen & (chosen - 1)] | marks[found.cells[low]];
        }
        return found;
    }

    std::vector<int> chosenCells(const Cells &cells, unsigned chosen)
    {
        std::vector<int> list;
        for (std::size_t i = 0; i < cells.cells.size(); ++i) {
            if (chosen >> i & 1u)
                list.push_back(cells.cells[i]);
        }
        return list;
    }

    void strike(const Candidates &marks, int unit, const std::vector<int> &kept, DigitSet digits,
        std::vector<Elimination> &gone)
    {
        for (int cell : Units.cells[unit]) {
            if (std::find(kept.begin(), kept.end(), cell) == kept.end())
                forEachDigit(marks[cell] & digits, [&](int digit) {
                    gone.push_back({ cell, digit });
                });
        }
    }

    // The sets of the step: the meeting cells, the line's side, the box's side.
    std::optional<Step> stepOf(const Candidates &marks, int line, int box,
        std::vector<std::vector<int>> sets, DigitSet lineSide, DigitSet boxSide, DigitSet all)
    {
        std::vector<Elimination> gone;
        std::vector<int> kept = sets[0];
        kept.insert(kept.end(), sets[1].begin(), sets[1].end());
        strike(marks, line, kept, all & ~(boxSide & ~lineSide), gone);
        kept.resize(sets[0].size());
        kept.insert(kept.end(), sets[2].begin(), sets[2].end());
        strike(marks, box, kept, all & ~(lineSide & ~boxSide), gone);
        if (gone.empty())
            return std::nullopt;
        std::sort(gone.begin(), gone.end(), [](Elimination a, Elimination b) {
            return std::pair(a.cell, a.digit) < std::pair(b.cell, b.digit);
        });
        gone.erase(std::unique(gone.begin(), gone.end()), gone.end());
        std::vector<int> digits = digitsOf(all);
        for (int shared : digitsOf(lineSide & boxSide))
            digits.push_back(shared);
        Step step { Technique::SueDeCoq, {}, digits, { line, box }, std::nullopt, std::move(gone) };
        for (const auto &set : sets)
            step.cells.insert(step.cells.end(), set.begin(), set.end());
        std::sort(step.cells.begin(), step.cells.end());
        step.sets = std::move(sets);
        return step;
    }

    // The sides with the meeting cells chosen, the fewest cells first.
    bool withSides(const Candidates &marks, int line, int box, const std::vector<int> &meeting,
        DigitSet meetingDigits, StepFound found)
    {
        const Cells lineCells = cellsOf(marks, line, box, false);
        const Cells boxCells = cellsOf(marks, box, line, false);
        std::vector<std::pair<unsigned, unsigned>> sides;
        for (unsigned a = 1; a < lineCells.digitsOf.size(); ++a) {
            for (unsigned b = 1; b < boxCells.digitsOf.size(); ++b) {
                const DigitSet lineSide = lineCells.digitsOf[a], boxSide = boxCells.digitsOf[b];
                const int cells = int(meeting.size()) + bitCount(a) + bitCount(b);
                const int digits = digitCount(meetingDigits | lineSide | boxSide);
                if (cells == digits + digitCount(lineSide & boxSide))
                    sides.push_back({ a, b });
            }
        }
        std::stable_sort(sides.begin(), sides.end(), [](auto x, auto y) {
            return bitCount(x.first) + bitCount(x.second) < bitCount(y.first) + bitCount(y.second);
        });
        for (const auto &[a, b] : sides) {
            const DigitSet lineSide = lineCells.digitsOf[a], boxSide = boxCells.digitsOf[b];
            std::optional<Step> step = stepOf(marks, line, box,
                { meeting, chosenCells(lineCells, a), chosenCells(boxCells, b) }, lineSide, boxSide,
                meetingDigits | lineSide | boxSide);
            if (step && !found(std::move(*step)))
                return false;
        }
        return true;
    }

    bool meetingOf(const Candidates &marks, int line, int box, StepFound found)
    {
        const Cells meeting = cellsOf(marks, line, box, true);
        if (meeting.cells.size() < 2)
            return true;
        for (int size = 2; size <= int(meeting.cells.size()); ++size) {
            for (unsigned chosen = 1; chosen < meeting.digitsOf.size(); ++chosen) {
                const DigitSet digits = meeting.digitsOf[chosen];
                if (bitCount(chosen) != size || digitCount(digits) < size + 2)
                    continue;
                if (!withSides(marks, line, box, chosenCells(meeting, chosen), digits, found))
                    return false;
            }
        }
        return true;
    }

} // namespace

bool findSueDeCoq(const Grid &, const Candidates &marks, StepFound found)
{
    for (int box = FirstBoxUnit; box < UnitCount; ++box) {
        for (int line = 0; line < FirstBoxUnit; ++line) {
            const int corner = Units.cells[box][0];
            const bool crosses = line < FirstColumnUnit
                ? line / BoxSize == rowOf(corner) / BoxSize
                : (line - FirstColumnUnit) / BoxSize == colOf(corner) / BoxSize;
            if (!crosses)
                continue;
            if (!meetingOf(marks, line, box, found))
                return false;
        }
    }
    return true;
}

} // namespace solver
