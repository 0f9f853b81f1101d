#pragma once

#include "board.h"

#include <array>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

// A cell of the board, column first like Board.
struct CellPosition
{
    int col;
    int row;

    bool operator==(const CellPosition &) const = default;
};

// The cells one step changed, each once, column by column as the board is stored.
using ChangedCells = std::vector<CellPosition>;

// The undo history of the board. Each edit is one step that keeps only the
// words it changed, so a single-cell step costs a few bytes and a whole
// board at most 810 words. It holds at least the last MaxSteps steps and
// never more than MaxBytes: past either, the oldest steps go.
class BoardHistory
{
public:
    static constexpr std::size_t MaxSteps = 10000;
    static constexpr std::size_t MaxBytes = 4'000'000;

    BoardHistory();

    // Stores the step from before to after and drops the steps that could
    // be redone. Returns false, storing nothing, when the boards are equal.
    bool record(const TBoard &before, const TBoard &after);
    // Sets the words of the last step back (undo) or forward again (redo)
    // on board and gives the cells they belong to; nullopt when there is no
    // such step.
    std::optional<ChangedCells> undo(TBoard &board);
    std::optional<ChangedCells> redo(TBoard &board);
    bool canUndo() const { return currentStep_ > oldestStep_; }
    bool canRedo() const { return currentStep_ < endStep_; }
    std::size_t undoCount() const { return currentStep_ - oldestStep_; }
    void clear();
    // The memory the history holds: its buffers at their capacity.
    std::size_t bytesUsed() const;

private:
    // One changed word: its index in board order, then its two values.
    struct WordChange
    {
        std::uint16_t word;
        std::uint16_t before;
        std::uint16_t after;
    };
    // Changes live in fixed chunks, so the history never copies itself
    // to grow and frees its oldest steps a chunk at a time.
    static constexpr std::size_t ChunkChanges = 4096;
    using Chunk = std::array<WordChange, ChunkChanges>;
    static constexpr std::size_t FixedBytes = MaxSteps * sizeof(std::uint16_t) + 4096;
    static constexpr std::size_t MaxChunks = (MaxBytes - FixedBytes) / sizeof(Chunk);

    WordChange &changeAt(std::size_t position);
    std::uint16_t &stepSize(std::size_t step) { return stepSizes_[step % MaxSteps]; }
    std::size_t chunksSpanned(std::size_t newChanges) const;
    void dropRedo();
    void dropOldest();
    void append(const WordChange &change);
    ChangedCells apply(TBoard &board, std::size_t first, std::size_t count, bool forward);

    // Steps and change positions are numbered from the start of the
    // history; oldest..current can be undone, current..end redone.
    std::size_t oldestStep_ = 0;
    std::size_t currentStep_ = 0;
    std::size_t endStep_ = 0;
    std::size_t oldestChange_ = 0;
    std::size_t currentChange_ = 0;
    std::size_t endChange_ = 0;
    std::vector<std::uint16_t> stepSizes_; // changes per step, a ring of MaxSteps
    std::vector<std::unique_ptr<Chunk>> chunks_; // chunk firstChunk_ onwards
    std::size_t firstChunk_ = 0;
};
