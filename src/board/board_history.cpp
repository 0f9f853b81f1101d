#include "board_history.h"

#include <cstring>

namespace {

constexpr std::uint16_t wordIndex(int col, int row, int w)
{
    return std::uint16_t((col * BoardSize + row) * WordsPerCell + w);
}

// Calls visit with each word that differs, in board order; whole cells
// compare first, as most steps change one cell.
template<typename Visit>
void forEachChange(const TBoard &before, const TBoard &after, Visit visit)
{
    for (int col = 0; col < BoardSize; ++col)
        for (int row = 0; row < BoardSize; ++row) {
            const TCell &old = before[col][row];
            const TCell &now = after[col][row];
            if (std::memcmp(&old, &now, sizeof(TCell)) == 0)
                continue;
            for (int w = 0; w < WordsPerCell; ++w)
                if (cellWord(old, w) != cellWord(now, w))
                    visit({ wordIndex(col, row, w), cellWord(old, w), cellWord(now, w) });
        }
}

} // namespace

BoardHistory::BoardHistory()
    : stepSizes_(MaxSteps)
{
    // Everything the history can hold at once, its own members included.
    static_assert(sizeof(BoardHistory) + MaxSteps * sizeof(std::uint16_t)
            + (MaxChunks + 1) * sizeof(std::unique_ptr<Chunk>) + MaxChunks * sizeof(Chunk)
        <= MaxBytes);
    chunks_.reserve(MaxChunks + 1);
}

bool BoardHistory::record(const TBoard &before, const TBoard &after)
{
    std::size_t count = 0;
    forEachChange(before, after, [&](const WordChange &) { ++count; });
    if (count == 0)
        return false;
    dropRedo();
    while (endStep_ - oldestStep_ >= MaxSteps || chunksSpanned(count) > MaxChunks)
        dropOldest();
    forEachChange(before, after, [&](const WordChange &change) { append(change); });
    stepSize(endStep_++) = std::uint16_t(count);
    currentStep_ = endStep_;
    currentChange_ = endChange_;
    return true;
}

std::optional<ChangedCells> BoardHistory::undo(TBoard &board)
{
    if (!canUndo())
        return std::nullopt;
    const std::size_t count = stepSize(--currentStep_);
    currentChange_ -= count;
    return apply(board, currentChange_, count, false);
}

std::optional<ChangedCells> BoardHistory::redo(TBoard &board)
{
    if (!canRedo())
        return std::nullopt;
    const std::size_t count = stepSize(currentStep_++);
    ChangedCells cells = apply(board, currentChange_, count, true);
    currentChange_ += count;
    return cells;
}

void BoardHistory::clear()
{
    oldestStep_ = currentStep_ = endStep_ = 0;
    oldestChange_ = currentChange_ = endChange_ = 0;
    chunks_.clear();
    firstChunk_ = 0;
}

std::size_t BoardHistory::bytesUsed() const
{
    return sizeof(*this) + stepSizes_.capacity() * sizeof(std::uint16_t)
        + chunks_.capacity() * sizeof(std::unique_ptr<Chunk>) + chunks_.size() * sizeof(Chunk);
}

BoardHistory::WordChange &BoardHistory::changeAt(std::size_t position)
{
    return (*chunks_[position / ChunkChanges - firstChunk_])[position % ChunkChanges];
}

// The chunks held once newChanges more changes are stored.
std::size_t BoardHistory::chunksSpanned(std::size_t newChanges) const
{
    return (endChange_ + newChanges - 1) / ChunkChanges - oldestChange_ / ChunkChanges + 1;
}

void BoardHistory::dropRedo()
{
    endStep_ = currentStep_;
    endChange_ = currentChange_;
    while (!chunks_.empty() && (firstChunk_ + chunks_.size() - 1) * ChunkChanges > endChange_)
        chunks_.pop_back();
}

void BoardHistory::dropOldest()
{
    oldestChange_ += stepSize(oldestStep_++);
    while (!chunks_.empty() && (firstChunk_ + 1) * ChunkChanges <= oldestChange_) {
        chunks_.erase(chunks_.begin());
        ++firstChunk_;
    }
}

void BoardHistory::append(const WordChange &change)
{
    if (chunks_.empty())
        firstChunk_ = endChange_ / ChunkChanges;
    if (endChange_ / ChunkChanges >= firstChunk_ + chunks_.size())
        chunks_.push_back(std::make_unique<Chunk>());
    changeAt(endChange_++) = change;
}

ChangedCells BoardHistory::apply(TBoard &board, std::size_t first, std::size_t count, bool forward)
{
    ChangedCells cells;
    for (std::size_t position = first; position < first + count; ++position) {
        const WordChange &change = changeAt(position);
        const int cell = change.word / WordsPerCell;
        const CellPosition where { cell / BoardSize, cell % BoardSize };
        cellWord(board[where.col][where.row], change.word % WordsPerCell)
            = forward ? change.after : change.before;
        if (cells.empty() || !(cells.back() == where))
            cells.push_back(where);
    }
    return cells;
}
