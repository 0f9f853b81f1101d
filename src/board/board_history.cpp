#include "board_history.h"

BoardHistory::BoardHistory()
{
    ring_.reserve(MaxSteps);
}

ChangedCells BoardHistory::record(const TBoard &before, const TBoard &after)
{
    ChangedCells cells = changedCells(before, after);
    if (cells.empty())
        return cells;
    while (count_ > current_)
        release(edit(--count_));
    const std::size_t bytes = cells.size() * sizeof(CellSwap);
    while (count_ > 0 && (count_ == MaxSteps || bytesUsed() + bytes > MaxBytes))
        dropOldest();
    if (ring_.size() < MaxSteps)
        ring_.emplace_back();
    Edit &added = edit(count_++);
    added.reserve(cells.size());
    for (const CellPosition &cell : cells)
        added.push_back(
            { std::uint8_t(cell.col), std::uint8_t(cell.row), before[cell.col][cell.row] });
    cellBytes_ += added.capacity() * sizeof(CellSwap);
    current_ = count_;
    return cells;
}

std::optional<ChangedCells> BoardHistory::undo(TBoard &board)
{
    if (!canUndo())
        return std::nullopt;
    return swap(edit(--current_), board);
}

std::optional<ChangedCells> BoardHistory::redo(TBoard &board)
{
    if (!canRedo())
        return std::nullopt;
    return swap(edit(current_++), board);
}

void BoardHistory::clear()
{
    while (count_ > 0)
        release(edit(--count_));
    current_ = 0;
}

std::size_t BoardHistory::bytesUsed() const
{
    return sizeof *this + MaxSteps * sizeof(Edit) + cellBytes_;
}

void BoardHistory::release(Edit &edit)
{
    cellBytes_ -= edit.capacity() * sizeof(CellSwap);
    Edit().swap(edit);
}

void BoardHistory::dropOldest()
{
    release(edit(0));
    oldest_ = (oldest_ + 1) % MaxSteps;
    --count_;
    --current_;
}

ChangedCells BoardHistory::swap(Edit &edit, TBoard &board)
{
    ChangedCells cells;
    cells.reserve(edit.size());
    for (CellSwap &cell : edit) {
        std::swap(cell.other, board[cell.col][cell.row]);
        cells.push_back({ cell.col, cell.row });
    }
    return cells;
}
