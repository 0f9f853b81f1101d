/*
 * Keeps undo steps in a ring of Edits, each holding only the cells and colours a step changed, as
 * they were on its other side. record compares the boards, drops redo steps and then oldest steps,
 * and stores the before side; undo and redo swap a stored side with the board, so one Edit serves
 * both directions.
 */
#include "board_history.h"

#include <algorithm>

BoardHistory::BoardHistory()
{
    // Reserving once keeps emplace_back from reallocating while the ring fills; after that, slots
    // are reused.
    ring_.reserve(MaxSteps);
}

ChangedCells BoardHistory::record(const TBoard &before, const TBoard &after)
{
    static const BoardColours none {};
    return record(before, after, none, none);
}

ChangedCells BoardHistory::record(const TBoard &before, const TBoard &after,
    const BoardColours &coloursBefore, const BoardColours &coloursAfter)
{
    const auto edits
        = [&](CellPosition c) { return !sameCell(before[c.col][c.row], after[c.col][c.row]); };
    const auto paints
        = [&](CellPosition c) { return coloursBefore[c.col][c.row] != coloursAfter[c.col][c.row]; };
    ChangedCells cells;
    std::size_t edited = 0, painted = 0;
    for (int col = 0; col < BoardSize; ++col)
        for (int row = 0; row < BoardSize; ++row) {
            const CellPosition cell { col, row };
            // Counted apart so each step's vectors are reserved to their exact sizes.
            edited += edits(cell) ? 1 : 0;
            painted += paints(cell) ? 1 : 0;
            if (edits(cell) || paints(cell))
                cells.push_back(cell);
        }
    if (cells.empty())
        return cells;
    // Steps undone and not redone are lost once a new step is recorded.
    while (count_ > current_)
        release(edit(--count_));
    // The room is made before the step takes any, and for the cells it gives back too.
    const std::size_t bytes = edited * sizeof(CellSwap) + painted * sizeof(ColourSwap);
    const std::size_t room = bytes + cells.capacity() * sizeof(CellPosition);
    // A full ring always gives up its oldest step here, before the new one takes a slot.
    while (count_ > 0 && (count_ == MaxSteps || bytesUsed() + room > MaxBytes))
        dropOldest();
    if (ring_.size() < MaxSteps)
        ring_.emplace_back();
    Edit &added = edit(count_++);
    added.cells.reserve(edited);
    added.colours.reserve(painted);
    for (const CellPosition cell : cells) {
        const std::uint8_t col = std::uint8_t(cell.col), row = std::uint8_t(cell.row);
        // The before side is stored; undoing swaps it onto the board and keeps the after side in
        // its place.
        if (edits(cell))
            added.cells.push_back({ col, row, before[col][row] });
        if (paints(cell))
            added.colours.push_back({ col, row, coloursBefore[col][row] });
    }
    // Counted by capacity, as release takes off, so cellBytes_ stays equal to what the steps hold.
    cellBytes_ += bytesOf(added);
    current_ = count_;
    return cells;
}

std::optional<ChangedCells> BoardHistory::undo(TBoard &board, BoardColours &colours)
{
    if (!canUndo())
        return std::nullopt;
    return swap(edit(--current_), board, colours);
}

std::optional<ChangedCells> BoardHistory::redo(TBoard &board, BoardColours &colours)
{
    if (!canRedo())
        return std::nullopt;
    return swap(edit(current_++), board, colours);
}

std::optional<ChangedCells> BoardHistory::undo(TBoard &board)
{
    // Any colour swaps land in this local and are dropped with it.
    BoardColours none {}; // a history of boards alone holds no colours
    return undo(board, none);
}

std::optional<ChangedCells> BoardHistory::redo(TBoard &board)
{
    BoardColours none {};
    return redo(board, none);
}

void BoardHistory::clear()
{
    while (count_ > 0)
        release(edit(--count_));
    current_ = 0;
}

std::size_t BoardHistory::bytesUsed() const
{
    // The ring counts as full from the start, MaxSteps slots of sizeof(Edit).
    return sizeof *this + MaxSteps * sizeof(Edit) + cellBytes_;
}

std::size_t BoardHistory::bytesOf(const Edit &edit)
{
    return edit.cells.capacity() * sizeof(CellSwap) + edit.colours.capacity() * sizeof(ColourSwap);
}

void BoardHistory::release(Edit &edit)
{
    cellBytes_ -= bytesOf(edit);
    edit = Edit(); // frees its memory
}

void BoardHistory::dropOldest()
{
    release(edit(0));
    // Reached from record only after the redo steps are gone, so current_ equals count_ and falls
    // with it.
    oldest_ = (oldest_ + 1) % MaxSteps;
    --count_;
    --current_;
}

ChangedCells BoardHistory::swap(Edit &edit, TBoard &board, BoardColours &colours)
{
    ChangedCells cells;
    // After the swaps the Edit holds the side just left, ready for the opposite move.
    for (CellSwap &cell : edit.cells)
        std::swap(cell.other, board[cell.col][cell.row]);
    for (ColourSwap &cell : edit.colours)
        std::swap(cell.other, colours[cell.col][cell.row]);
    // Each cell once, column by column, whether its contents or its colours changed.
    for (const CellSwap &cell : edit.cells)
        cells.push_back({ cell.col, cell.row });
    for (const ColourSwap &cell : edit.colours)
        if (std::ranges::find(cells, CellPosition { cell.col, cell.row }) == cells.end())
            cells.push_back({ cell.col, cell.row });
    // Colour-only cells are appended after the edited ones, so sorting restores column order.
    std::ranges::sort(cells, [](CellPosition a, CellPosition b) {
        return a.col != b.col ? a.col < b.col : a.row < b.row;
    });
    return cells;
}
