#pragma once

#include "board.h"

// What a highlighted digit does to a cell: the cell where it is placed is
// tinted, an empty cell whose pencil mark for it is on more lightly, every
// other cell not at all.
enum class HighlightTint { None, Mark, Digit };

// The tint of cell under the highlight of digit, 0 being none.
inline HighlightTint tintOf(const TCell &cell, int digit)
{
    if (digit == 0)
        return HighlightTint::None;
    // The board draws any Value but 0 as its number, pencil marks only in an empty cell.
    if (cell.Value != 0)
        return cell.Value == digit ? HighlightTint::Digit : HighlightTint::None;
    return cell.Candidates[digit] != 0 ? HighlightTint::Mark : HighlightTint::None;
}
