#pragma once

#include "board.h"
#include "board_colours.h"
#include "changed_cells.h"

#include <cstddef>
#include <cstdint>
#include <optional>
#include <vector>

// The undo history of the board and of the colours painted on it. Each edit
// is one step that keeps only the cells it changed, so a single-cell step
// costs a few bytes and a whole board 81 cells; a cell's colours are kept
// only by the steps that change them. It holds at least the last MaxSteps steps and never more
// than MaxBytes: past either, the oldest steps go.
class BoardHistory
{
public:
    static constexpr std::size_t MaxSteps = 10000;
    static constexpr std::size_t MaxBytes = 4'000'000;

    BoardHistory();

    // Stores the step from before to after and drops the steps that could
    // be redone; gives the cells it changed. When the boards are equal it
    // stores nothing and gives none.
    ChangedCells record(const TBoard &before, const TBoard &after);
    // The same for a step that may change colours too: the cells whose
    // contents or colours it changed.
    ChangedCells record(const TBoard &before, const TBoard &after,
        const BoardColours &coloursBefore, const BoardColours &coloursAfter);
    // Sets the cells of the last step back (undo) or forward again (redo)
    // on board, and their colours on colours, and gives them; nullopt when
    // there is no such step. Without colours, for a history of boards alone.
    std::optional<ChangedCells> undo(TBoard &board, BoardColours &colours);
    std::optional<ChangedCells> redo(TBoard &board, BoardColours &colours);
    std::optional<ChangedCells> undo(TBoard &board);
    std::optional<ChangedCells> redo(TBoard &board);
    bool canUndo() const { return current_ > 0; }
    bool canRedo() const { return current_ < count_; }
    std::size_t undoCount() const { return current_; }
    void clear();
    // The memory the history holds: its own, its ring of steps and their cells.
    std::size_t bytesUsed() const;

private:
    // A changed cell and its contents on the other side of the step: undo
    // and redo both swap them with the board's.
    struct CellSwap
    {
        std::uint8_t col;
        std::uint8_t row;
        TCell other;
    };
    struct ColourSwap
    {
        std::uint8_t col;
        std::uint8_t row;
        CellColours other;
    };
    // The cells one undo step changed, column by column, and those whose colours it changed.
    struct Edit
    {
        std::vector<CellSwap> cells;
        std::vector<ColourSwap> colours;
    };

    Edit &edit(std::size_t n) { return ring_[(oldest_ + n) % MaxSteps]; }
    void release(Edit &edit);
    void dropOldest();
    static std::size_t bytesOf(const Edit &edit);
    ChangedCells swap(Edit &edit, TBoard &board, BoardColours &colours);

    std::vector<Edit> ring_; // reserved for MaxSteps, then reused in a circle
    std::size_t oldest_ = 0; // ring index of the oldest step
    std::size_t count_ = 0; // steps held
    std::size_t current_ = 0; // of them, those that can be undone
    std::size_t cellBytes_ = 0; // held by the steps' cells
};
