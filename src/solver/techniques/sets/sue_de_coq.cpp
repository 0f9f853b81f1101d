#include "techniques/finders.h"
#include "techniques/units.h"

#include <algorithm>

// Sue de Coq: two or three cells where a box meets a line hold at least two
// digits more than cells. Cells of the line outside the box and cells of the
// box outside the line, all of those digits and none shared between the two
// sides, make as many cells as digits: each digit lies once in them. A digit
// of the line's side then lies on the line, one of the box's side in the box,
// and one of neither in the meeting cells, so it goes from both.
namespace solver {
namespace {

    struct Part
    {
        std::vector<int> cells;
        DigitSet digits = 0;
    };

    // The parts of `size` cells among the empty ones that hold only digits of `within`.
    std::vector<Part> partsOf(
        const Candidates &marks, const std::vector<int> &cells, int size, DigitSet within)
    {
        std::vector<Part> parts;
        for (unsigned chosen = 1; chosen < (1u << cells.size()); ++chosen) {
            Part part;
            for (std::size_t i = 0; i < cells.size(); ++i) {
                if (chosen & (1u << i)) {
                    part.cells.push_back(cells[i]);
                    part.digits |= marks[cells[i]];
                }
            }
            const bool fits = (part.digits & ~within) == 0 && digitCount(part.digits) > 1;
            if (int(part.cells.size()) == size && fits)
                parts.push_back(std::move(part));
        }
        return parts;
    }

    std::vector<int> emptyIn(const Candidates &marks, int unit, int without)
    {
        std::vector<int> cells;
        for (int cell : Units.cells[unit]) {
            const auto &other = Units.cells[without];
            if (marks[cell] != 0 && std::find(other.begin(), other.end(), cell) == other.end())
                cells.push_back(cell);
        }
        return cells;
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

    bool withSides(const Candidates &marks, int line, int box, const Part &meeting,
        const Part &lineSide, StepFound found)
    {
        const DigitSet all = meeting.digits;
        const int boxCells = digitCount(all) - int(meeting.cells.size() + lineSide.cells.size());
        for (const Part &boxSide : partsOf(marks, emptyIn(marks, box, line), boxCells, all)) {
            if (boxSide.digits & lineSide.digits)
                continue;
            std::vector<Elimination> gone;
            std::vector<int> kept = meeting.cells;
            kept.insert(kept.end(), lineSide.cells.begin(), lineSide.cells.end());
            strike(marks, line, kept, all & ~boxSide.digits, gone);
            kept.resize(meeting.cells.size());
            kept.insert(kept.end(), boxSide.cells.begin(), boxSide.cells.end());
            strike(marks, box, kept, all & ~lineSide.digits, gone);
            if (gone.empty())
                continue;
            std::sort(gone.begin(), gone.end(), [](Elimination a, Elimination b) {
                return std::pair(a.cell, a.digit) < std::pair(b.cell, b.digit);
            });
            gone.erase(std::unique(gone.begin(), gone.end()), gone.end());
            Step step { Technique::SueDeCoq, {}, digitsOf(all), { line, box }, std::nullopt,
                std::move(gone) };
            step.sets = { meeting.cells, lineSide.cells, boxSide.cells };
            for (const auto &set : step.sets)
                step.cells.insert(step.cells.end(), set.begin(), set.end());
            std::sort(step.cells.begin(), step.cells.end());
            if (!found(std::move(step)))
                return false;
        }
        return true;
    }

    bool meetingOf(const Candidates &marks, int line, int box, StepFound found)
    {
        std::vector<int> meeting;
        for (int cell : Units.cells[line]) {
            if (marks[cell] != 0 && FirstBoxUnit + boxOf(cell) == box)
                meeting.push_back(cell);
        }
        for (int size = 2; size <= int(meeting.size()); ++size) {
            for (const Part &part : partsOf(marks, meeting, size, AllDigits)) {
                const int spare = digitCount(part.digits) - size;
                for (int lineCells = 1; spare >= 2 && spare <= 3 && lineCells < spare;
                     ++lineCells) {
                    for (const Part &side :
                        partsOf(marks, emptyIn(marks, line, box), lineCells, part.digits)) {
                        if (!withSides(marks, line, box, part, side, found))
                            return false;
                    }
                }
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
