/*
 * Merges the outcomes of commands run one after another. Cell lists are joined without duplicates
 * in first-seen order, flags are or-ed together, and a later optional field wins when set.
 */
#include "outcome.h"

#include <algorithm>

namespace {

void merge(ChangedCells &cells, const ChangedCells &more)
{
    for (const CellPosition &cell : more)
        if (std::find(cells.begin(), cells.end(), cell) == cells.end())
            cells.push_back(cell);
}

} // namespace

void Outcome::add(Outcome next)
{
    merge(changed, next.changed);
    merge(redraw, next.redraw);
    wholeBoard |= next.wholeBoard;
    showBoard |= next.showBoard;
    cursorMoved |= next.cursorMoved;
    if (next.givenKept)
        givenKept = next.givenKept;
    if (next.echo)
        echo = std::move(next.echo);
    if (next.named)
        named = next.named;
}
