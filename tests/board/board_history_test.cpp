/*
 * Tests the board's undo history by editing through a fixture that records each edit and keeps
 * every board reached, so each undo and redo can be checked byte for byte against the right
 * snapshot. The fixture's snapshots_ and current_ follow the history's position only on edits:
 * expectUndoTo moves the history back but leaves current_ alone. A test that undoes and then edits
 * must therefore set current_ itself, so that the new edit cuts the reference list where the
 * history drops its redo steps. The cases cover empty history, single-cell and whole-board steps,
 * the cells a step reports, edits that change nothing, and clear.
 */
#include "allocation_meter.h"
#include "board_history.h"
#include "same_board.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

// Edits a board through the history, keeping every board it went through
// as the reference for undo and redo.
class BoardHistoryTest : public ::testing::Test
{
protected:
    // Copies the board, applies the change and asks the history to record the difference; an empty
    // result means nothing changed, so no snapshot is kept and false is returned.
    template<typename Edit>
    bool edit(Edit change)
    {
        const TBoard before = board_;
        change(board_);
        const bool recorded = !history_.record(before, board_).empty();
        if (recorded) {
            // Drops any snapshots past the current position before adding the new board. For
            // example, with snapshots 0..3 and current_ at 1, resize keeps 0..1 and the new board
            // becomes step 2.
            snapshots_.resize(current_ + 1);
            snapshots_.push_back(board_);
            ++current_;
        }
        return recorded;
    }

    // Undoes one step and compares with snapshots_[step]; current_ is not moved here.
    void expectUndoTo(std::size_t step)
    {
        ASSERT_TRUE(history_.undo(board_));
        EXPECT_TRUE(sameBoard(board_, snapshots_[step])) << "after undo to step " << step;
    }

    BoardHistory history_;
    TBoard board_ {};
    std::vector<TBoard> snapshots_ { TBoard {} };
    std::size_t current_ = 0; // snapshots_[current_] is the board after the last recorded edit
};

// The board is changed by hand, not through edit, so the history holds nothing and both calls must
// fail without touching the cell.
TEST_F(BoardHistoryTest, EmptyHistoryHasNothingToUndoOrRedo)
{
    board_[2][7].Value = 4;
    EXPECT_FALSE(history_.canUndo());
    EXPECT_FALSE(history_.canRedo());
    EXPECT_FALSE(history_.undo(board_));
    EXPECT_FALSE(history_.redo(board_));
    EXPECT_EQ(board_[2][7].Value, 4);
}

TEST_F(BoardHistoryTest, UndoAndRedoSingleCellEdits)
{
    edit([](TBoard &b) { b[2][7].Value = 4; });
    edit([](TBoard &b) { b[7][2].Candidates[3] = 1; });
    edit([](TBoard &b) { b[2][7].Value = 9; });
    edit([](TBoard &b) { b[2][7] = TCell {}; });
    // The post-decrement loop runs step through 3, 2, 1, 0: four undos back to the empty board.
    for (std::size_t step = 4; step-- > 0;)
        expectUndoTo(step);
    EXPECT_FALSE(history_.canUndo());
    for (std::size_t step = 1; step <= 4; ++step) {
        ASSERT_TRUE(history_.redo(board_));
        EXPECT_TRUE(sameBoard(board_, snapshots_[step])) << "after redo to step " << step;
    }
    EXPECT_FALSE(history_.canRedo());
}

// Four writes touch three cells, one of them twice; the step must report each cell once, sorted by
// column and then row, and undo and redo must report the same list.
TEST_F(BoardHistoryTest, StepsNameTheirCellsOnceInBoardOrder)
{
    edit([](TBoard &b) {
        b[7][2].Value = 6;
        b[2][7].Value = 4;
        b[2][7].Candidates[4] = 1;
        b[0][8].Candidates[9] = 1;
    });
    const ChangedCells expected { { 0, 8 }, { 2, 7 }, { 7, 2 } };
    const std::optional<ChangedCells> undone = history_.undo(board_);
    ASSERT_TRUE(undone);
    EXPECT_EQ(*undone, expected);
    const std::optional<ChangedCells> redone = history_.redo(board_);
    ASSERT_TRUE(redone);
    EXPECT_EQ(*redone, expected);
}

TEST_F(BoardHistoryTest, WholeBoardStepsUndoExactly)
{
    // The first step writes every cell, the second a value outside 1..9, and the third resets the
    // board, so undoing the clear must report all 81 cells.
    edit([](TBoard &b) {
        for (int col = 0; col < BoardSize; ++col)
            for (int row = 0; row < BoardSize; ++row) {
                // Values cycle through 1..9, and each cell's candidate index follows its row, so
                // the cells differ from one another.
                b[col][row].Value = std::uint16_t(1 + (col * 3 + row) % 9);
                b[col][row].Candidates[1 + row] = std::uint16_t(0x100 + col);
            }
    }); // a load
    edit([](TBoard &b) { b[2][7].Value = 0xFFFF; });
    edit([](TBoard &b) { b = TBoard {}; }); // a clear
    const std::optional<ChangedCells> cleared = history_.undo(board_);
    ASSERT_TRUE(cleared);
    EXPECT_EQ(cleared->size(), std::size_t(BoardSize * BoardSize));
    EXPECT_TRUE(sameBoard(board_, snapshots_[2]));
    expectUndoTo(1);
    expectUndoTo(0);
}

TEST_F(BoardHistoryTest, NewStepDropsTheRedoSteps)
{
    edit([](TBoard &b) { b[2][7].Value = 4; });
    edit([](TBoard &b) { b[3][3].Value = 5; });
    edit([](TBoard &b) { b[4][4].Value = 6; });
    expectUndoTo(2);
    expectUndoTo(1);
    // Points the reference at step 1, matching the history after two undos, so the next edit
    // replaces snapshots 2 and 3 the way the history drops its redo steps.
    current_ = 1;
    edit([](TBoard &b) { b[7][2].Value = 8; });
    EXPECT_FALSE(history_.canRedo());
    EXPECT_FALSE(history_.redo(board_));
    expectUndoTo(1);
    expectUndoTo(0);
    EXPECT_FALSE(history_.canUndo());
    ASSERT_TRUE(history_.redo(board_));
    ASSERT_TRUE(history_.redo(board_));
    EXPECT_TRUE(sameBoard(board_, snapshots_[2]));
    EXPECT_EQ(board_[7][2].Value, 8);
    EXPECT_EQ(board_[3][3].Value, 0);
}

TEST_F(BoardHistoryTest, NoChangeMakesNoStepAndKeepsRedo)
{
    EXPECT_FALSE(edit([](TBoard &) {}));
    EXPECT_FALSE(history_.canUndo());
    edit([](TBoard &b) { b[2][7].Value = 4; });
    edit([](TBoard &b) { b[2][7].Value = 5; });
    expectUndoTo(1);
    // After the undo the cell already holds 4, so writing 4 again records nothing and the redo
    // step to 5 survives.
    EXPECT_FALSE(edit([](TBoard &b) { b[2][7].Value = 4; }));
    EXPECT_EQ(history_.undoCount(), 1u);
    EXPECT_TRUE(history_.canRedo());
}

TEST_F(BoardHistoryTest, ClearForgetsEverything)
{
    // The undo before clear leaves 4 on the board; clear forgets the steps but not the board, so
    // undoing the next step returns to that 4.
    edit([](TBoard &b) { b[2][7].Value = 4; });
    edit([](TBoard &b) { b[2][7].Value = 5; });
    history_.undo(board_);
    history_.clear();
    EXPECT_FALSE(history_.canUndo());
    EXPECT_FALSE(history_.canRedo());
    edit([](TBoard &b) { b[7][2].Value = 1; });
    EXPECT_EQ(history_.undoCount(), 1u);
    history_.undo(board_);
    EXPECT_EQ(board_[7][2].Value, 0);
    EXPECT_EQ(board_[2][7].Value, 4);
}

} // namespace
