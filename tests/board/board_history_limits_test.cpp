#include "allocation_meter.h"
#include "board_history.h"
#include "same_board.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

// Step n rewrites all ten words of one cell, walking the cells so that
// column and row differ in most of them.
void editOneCell(TBoard &board, std::size_t n)
{
    TCell &cell = board[n * 7 % BoardSize][n * 4 / BoardSize % BoardSize];
    cell.Value = std::uint16_t(n % 9 + 1);
    for (int d = 1; d <= DigitCount; ++d)
        cell.Candidates[d] = std::uint16_t(n * 31 + std::size_t(d));
}

// Step n changes every word of the board.
void editWholeBoard(TBoard &board, std::size_t n)
{
    std::uint16_t word = std::uint16_t(n * 977);
    for (auto &column : board)
        for (TCell &cell : column) {
            cell.Value = ++word;
            for (int d = 1; d <= DigitCount; ++d)
                cell.Candidates[d] = ++word;
        }
}

// Undoes every step there is, checking each board against the snapshots
// from the newest back; returns how many there were.
std::size_t undoAll(BoardHistory &history, TBoard &board, const std::vector<TBoard> &snapshots)
{
    std::size_t undone = 0;
    while (history.undo(board)) {
        ++undone;
        if (!sameBoard(board, snapshots[snapshots.size() - 1 - undone])) {
            ADD_FAILURE() << "wrong board after " << undone << " undos";
            break;
        }
    }
    return undone;
}

TEST(BoardHistoryLimits, TenThousandSingleCellStepsAllUndo)
{
    const std::size_t steps = BoardHistory::MaxSteps + 500;
    std::vector<TBoard> snapshots(1);
    snapshots.reserve(steps + 1);
    BoardHistory history;
    TBoard board {};
    for (std::size_t n = 0; n < steps; ++n) {
        const TBoard before = board;
        editOneCell(board, n);
        ASSERT_FALSE(history.record(before, board).empty());
        snapshots.push_back(board);
    }
    EXPECT_EQ(history.undoCount(), BoardHistory::MaxSteps);
    EXPECT_EQ(undoAll(history, board, snapshots), BoardHistory::MaxSteps);
    EXPECT_TRUE(sameBoard(board, snapshots[500]));
    for (std::size_t n = 501; n <= steps; ++n) {
        ASSERT_TRUE(history.redo(board));
        ASSERT_TRUE(sameBoard(board, snapshots[n])) << "redo to step " << n;
    }
    EXPECT_FALSE(history.canRedo());
}

// About 820 whole-board steps fit in 4 MB at six bytes a word; the history
// keeps the newest ones and never holds more, by its own count or the heap's.
TEST(BoardHistoryLimits, WholeBoardStepsStayUnderTheMemoryLimit)
{
    const std::size_t steps = 3000;
    std::vector<TBoard> snapshots(1);
    snapshots.reserve(steps + 1);
    AllocationMeter meter;
    BoardHistory history;
    TBoard board {};
    for (std::size_t n = 0; n < steps; ++n) {
        const TBoard before = board;
        editWholeBoard(board, n);
        ASSERT_FALSE(history.record(before, board).empty());
        snapshots.push_back(board);
        ASSERT_LE(history.bytesUsed(), BoardHistory::MaxBytes) << "after step " << n;
    }
    EXPECT_LE(meter.peakBytes(), BoardHistory::MaxBytes);
    // A whole-board step holds at least the 81 cells it changed: no more
    // steps fit than that allows, and the history keeps at least half as many.
    const std::size_t fit = BoardHistory::MaxBytes / sizeof(TBoard);
    EXPECT_LE(history.undoCount(), fit);
    EXPECT_GE(history.undoCount(), fit / 2);
    const std::size_t kept = history.undoCount();
    EXPECT_EQ(undoAll(history, board, snapshots), kept);
    EXPECT_TRUE(sameBoard(board, snapshots[steps - kept]));
}

// A session of big steps followed by small ones ends with the small ones
// filling the history by count.
TEST(BoardHistoryLimits, SmallStepsReplaceBigOnes)
{
    BoardHistory history;
    TBoard board {};
    for (std::size_t n = 0; n < 1000; ++n) {
        const TBoard before = board;
        editWholeBoard(board, n);
        history.record(before, board);
    }
    for (std::size_t n = 0; n < BoardHistory::MaxSteps; ++n) {
        const TBoard before = board;
        editOneCell(board, n);
        history.record(before, board);
    }
    EXPECT_EQ(history.undoCount(), BoardHistory::MaxSteps);
    EXPECT_LE(history.bytesUsed(), BoardHistory::MaxBytes / 4);
}

} // namespace
