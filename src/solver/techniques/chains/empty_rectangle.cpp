#include "techniques/finders.h"
#include "techniques/group_places.h"
#include "techniques/units.h"

#include <algorithm>

// Empty rectangle: a digit whose places in a box all lie on one row and one
// column of it, so the box holds it on the row or on the column. With a
// strong link on a line crossing that row outside the box, one end of the
// link or the box's column holds it: the cell where the link's other line
// meets that column sees both and loses the digit.
namespace solver {
namespace {

    // The pattern read in one orientation: transposed, rows are columns.
    struct Frame
    {
        bool transposed;
        int at(int line, int across) const
        {
            return transposed ? cellAt(across, line) : cellAt(line, across);
        }
        int lineOf(int cell) const { return transposed ? colOf(cell) : rowOf(cell); }
        int acrossOf(int cell) const { return transposed ? rowOf(cell) : colOf(cell); }
    };

    struct Rectangle
    {
        int digit;
        int box;
        int line; // the box's line that holds the link's near end
        int across; // the box's line across it, that meets the link's other line
    };

    // The box's places on the line, and those on the line across but off the first.
    bool splits(const GroupCells &inBox, const Frame &frame, const Rectangle &r, ChainNode &onLine,
        ChainNode &onAcross)
    {
        onLine = { {}, r.digit };
        onAcross = { {}, r.digit };
        for (int cell : inBox) {
            if (frame.lineOf(cell) == r.line)
                onLine.cells.push_back(cell);
            else if (frame.acrossOf(cell) == r.across)
                onAcross.cells.push_back(cell);
            else
                return false;
        }
        return !onLine.cells.empty() && !onAcross.cells.empty();
    }

    bool withLink(const Candidates &marks, const Frame &frame, const Rectangle &r,
        const ChainNode &onLine, const ChainNode &onAcross, StepFound found)
    {
        const int stackStart = frame.acrossOf(Units.cells[FirstBoxUnit + r.box][0]) / BoxSize;
        for (int far = 0; far < BoardSize; ++far) {
            if (far / BoxSize == stackStart)
                continue;
            const int unit = frame.transposed ? far : FirstColumnUnit + far;
            const GroupCells link = digitCells(marks, unit, r.digit);
            if (link.size() != 2)
                continue;
            for (int k = 0; k < 2; ++k) {
                const int near = link[k], other = link[1 - k];
                const int target = frame.at(frame.lineOf(other), r.across);
                const bool outside = frame.lineOf(other) / BoxSize != r.line / BoxSize;
                if (frame.lineOf(near) != r.line || !outside
                    || !(marks[target] & digitBit(r.digit)))
                    continue;
                Step step { Technique::EmptyRectangle, {}, { r.digit }, { FirstBoxUnit + r.box },
                    std::nullopt, { { target, r.digit } } };
                step.chains.push_back(
                    { { { { other }, r.digit }, { { near }, r.digit }, onLine, onAcross },
                        { LinkKind::Strong, LinkKind::Weak, LinkKind::Strong } });
                step.cells = { other, near };
                step.cells.insert(step.cells.end(), onLine.cells.begin(), onLine.cells.end());
                step.cells.insert(step.cells.end(), onAcross.cells.begin(), onAcross.cells.end());
                std::sort(step.cells.begin(), step.cells.end());
                if (!found(std::move(step)))
                    return false;
            }
        }
        return true;
    }

    bool rectangleIn(const Candidates &marks, int digit, int box, StepFound found)
    {
        const GroupCells inBox = digitCells(marks, FirstBoxUnit + box, digit);
        if (inBox.size() < 2)
            return true;
        for (const bool transposed : { false, true }) {
            const Frame frame { transposed };
            const int firstLine = frame.lineOf(inBox.front()) / BoxSize * BoxSize;
            const int firstAcross = frame.acrossOf(inBox.front()) / BoxSize * BoxSize;
            for (int line = firstLine; line < firstLine + BoxSize; ++line) {
                for (int across = firstAcross; across < firstAcross + BoxSize; ++across) {
                    const Rectangle r { digit, box, line, across };
                    ChainNode onLine, onAcross;
                    if (!splits(inBox, frame, r, onLine, onAcross))
                        continue;
                    if (!withLink(marks, frame, r, onLine, onAcross, found))
                        return false;
                }
            }
        }
        return true;
    }

} // namespace

bool findEmptyRectangle(const Grid &, const Candidates &marks, StepFound found)
{
    for (int digit = 1; digit <= DigitCount; ++digit) {
        for (int box = 0; box < BoardSize; ++box) {
            if (!rectangleIn(marks, digit, box, found))
                return false;
        }
    }
    return true;
}

} // namespace solver
