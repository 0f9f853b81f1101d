/*
 * Compares two boards cell by cell through their raw words, listing differing cells column by
 * column.
 */
#include "changed_cells.h"

#include <cstring>

bool sameCell(const TCell &a, const TCell &b)
{
    // memcmp compares all ten words, since TCell has no padding.
    return std::memcmp(&a, &b, sizeof(TCell)) == 0;
}

ChangedCells changedCells(const TBoard &before, const TBoard &after)
{
    ChangedCells cells;
    for (int col = 0; col < BoardSize; ++col)
        for (int row = 0; row < BoardSize; ++row)
            if (!sameCell(before[col][row], after[col][row]))
                cells.push_back({ col, row });
    return cells;
}
