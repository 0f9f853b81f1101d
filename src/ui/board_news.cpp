/*
 * Turns a change to the board into the one sentence a screen reader speaks of it, translated in
 * the BoardAccessibility context. One changed cell is spoken as that cell's accessible name,
 * several as a count. A change the window names is spoken as a fixed phrase, counting the digits
 * placed on the board as it now stands. An undo or redo of several cells falls out of the switch
 * to its own counted phrase.
 */
#include "board_news.h"

#include "cell_accessible_text.h"

#include <QCoreApplication>

namespace {

// Counts cells whose Value is not 0 over the whole board, column by column; an empty board gives
// 0, which takes the plural text, "board loaded, 0 digits".
std::size_t digitCount(const TBoard &board)
{
    std::size_t digits = 0;
    for (const auto &column : board)
        for (const TCell &cell : column)
            digits += cell.Value != 0 ? 1 : 0;
    return digits;
}

QString tr(const char *text)
{
    return QCoreApplication::translate("BoardAccessibility", text);
}

// "1 digit", "30 digits": text holds %1 where the count goes.
QString counted(const char *one, const char *many, std::size_t count)
{
    return QCoreApplication::translate("BoardAccessibility", count == 1 ? one : many).arg(count);
}

} // namespace

QString cellsChangedNews(const ChangedCells &cells, const TBoard &board)
{
    // The board is indexed column first, as digitCount walks it, so the single cell is
    // board[col][row].
    if (cells.size() == 1)
        return cellAccessibleName(cells[0].col, cells[0].row, board[cells[0].col][cells[0].row]);
    return counted(QT_TRANSLATE_NOOP("BoardAccessibility", "1 cell changed"),
        QT_TRANSLATE_NOOP("BoardAccessibility", "%1 cells changed"), cells.size());
}

QString boardChangeNews(BoardChange change, const ChangedCells &cells, const TBoard &board)
{
    const std::size_t digits = digitCount(board);
    switch (change) {
    case BoardChange::Cleared:
        return tr("board cleared");
    case BoardChange::PencilMarksFilled:
        return tr("pencil marks filled in");
    case BoardChange::Loaded:
        return counted(QT_TRANSLATE_NOOP("BoardAccessibility", "board loaded, 1 digit"),
            QT_TRANSLATE_NOOP("BoardAccessibility", "board loaded, %1 digits"), digits);
    case BoardChange::Pasted:
        return counted(QT_TRANSLATE_NOOP("BoardAccessibility", "puzzle pasted, 1 digit"),
            QT_TRANSLATE_NOOP("BoardAccessibility", "puzzle pasted, %1 digits"), digits);
    case BoardChange::NewPuzzle:
        return counted(QT_TRANSLATE_NOOP("BoardAccessibility", "new puzzle, 1 digit"),
            QT_TRANSLATE_NOOP("BoardAccessibility", "new puzzle, %1 digits"), digits);
    case BoardChange::Undone:
    case BoardChange::Redone:
        break;
    }
    // Zero or several cells get only a plural text, since one cell never reaches it: three cells
    // redone give "redone, 3 cells changed".
    if (cells.size() == 1)
        return cellsChangedNews(cells, board);
    return change == BoardChange::Undone ? tr("undone, %1 cells changed").arg(cells.size())
                                         : tr("redone, %1 cells changed").arg(cells.size());
}
