#pragma once

#include "game.h"
#include "grid.h"

#include <gtest/gtest.h>

#include <cstring>

// A game on the board as the program starts, all zero.
class GameTest : public ::testing::Test
{
protected:
    GameTest() { Board = TBoard {}; }
    ~GameTest() override { Board = TBoard {}; }

    static bool boardIs(const TBoard &expected)
    {
        return std::memcmp(&Board, &expected, sizeof Board) == 0;
    }
    // The flags of a cell that are on, "125".
    static std::string marksAt(int col, int row)
    {
        std::string on;
        for (int d = 1; d <= DigitCount; ++d)
            if (Board[col][row].Candidates[d] != 0)
                on += char('0' + d);
        return on;
    }

    Game game;
};

// A puzzle with one solution, as solvers write it, and that solution.
inline const char *const Puzzle
    = "53..7....6..195....98....6.8...6...34..8.3..17...2...6.6....28....419..5....8..79";
inline const char *const Solution
    = "534678912672195348198342567859761423426853791713924856961537284287419635345286179";
