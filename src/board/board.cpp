/*
 * The run's one board and the edits made on it in place; Col and Row must lie in 0..8, and Digit
 * in 1..9 when toggled.
 */
#include "board.h"

TBoard Board {};

void ClearBoard()
{
    Board = TBoard {};
}

void SetCellValue(int Col, int Row, std::uint16_t Digit)
{
    Board[Col][Row].Value = Digit;
}

void ToggleCandidate(int Col, int Row, std::uint16_t Digit)
{
    TCell &cell = Board[Col][Row];
    cell.Value = 0;
    std::uint16_t &flag = cell.Candidates[Digit];
    flag = flag == 0 ? 1 : 0;
}
