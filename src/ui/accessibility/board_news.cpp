/*
 * Words the sentences that are spoken as news after the board changes. A change that is not named
 * gives one cell's name and colours, or else a count of cells. A named change gets its own phrase,
 * and loads, pastes and new puzzles add the number of digits on the board. Undo and redo fall back
 * on the cell wording. Every count goes through Qt's plural translation, so each language picks
 * its own form.
 */
#include "accessibility/board_news.h"

#include "accessibility/cell_accessible_text.h"

#include <QCoreApplication>

namespace {

std::size_t digitCount(const TBoard &board)
{
    std::size_t digits = 0;
    // Counts each cell whose Value is not 0, over every column of the board.
    for (const auto &column : board)
        for (const TCell &cell : column)
            digits += cell.Value != 0 ? 1 : 0;
    return digits;
}

// "1 digit", "30 digits": many holds %n where the count goes, so that languages
// with more plural forms than English choose theirs.
QString counted(const char *one, const char *many, std::size_t count)
{
    // A count of 1 takes the singular text with no number passed. Any other count, 0 included,
    // takes the plural text with the count as n.
    return count == 1
        ? QCoreApplication::translate("BoardAccessibility", one)
        : QCoreApplication::translate("BoardAccessibility", many, nullptr, int(count));
}

} // namespace

QString cellsChangedNews(
    const ChangedCells &cells, const TBoard &board, const BoardColours &colours)
{
    if (cells.size() == 1) {
        const auto [col, row] = cells[0];
        const QString name = cellAccessibleName(col, row, board[col][row]);
        const QString painted = cellColoursText(board[col][row], colours[col][row]);
        // A cell with no colours gives an empty colour text and is named alone.
        return painted.isEmpty() ? name : name + QStringLiteral(", ") + painted;
    }
    return counted(QT_TRANSLATE_NOOP("BoardAccessibility", "1 cell changed"),
        QT_TRANSLATE_N_NOOP("BoardAccessibility", "%n cells changed"), cells.size());
}

QString boardChangeNews(
    BoardChange change, const ChangedCells &cells, const TBoard &board, const BoardColours &colours)
{
    const std::size_t digits = digitCount(board);
    switch (change) {
    case BoardChange::Cleared:
        return QCoreApplication::translate("BoardAccessibility", "board cleared");
    case BoardChange::PencilMarksFilled:
        return QCoreApplication::translate("BoardAccessibility", "pencil marks filled in");
    case BoardChange::Loaded:
        return counted(QT_TRANSLATE_NOOP("BoardAccessibility", "board loaded, 1 digit"),
            QT_TRANSLATE_N_NOOP("BoardAccessibility", "board loaded, %n digits"), digits);
    case BoardChange::Pasted:
        return counted(QT_TRANSLATE_NOOP("BoardAccessibility", "puzzle pasted, 1 digit"),
            QT_TRANSLATE_N_NOOP("BoardAccessibility", "puzzle pasted, %n digits"), digits);
    case BoardChange::NewPuzzle:
        return counted(QT_TRANSLATE_NOOP("BoardAccessibility", "new puzzle, 1 digit"),
            QT_TRANSLATE_N_NOOP("BoardAccessibility", "new puzzle, %n digits"), digits);
    case BoardChange::ColoursCleared:
        return QCoreApplication::translate("BoardAccessibility", "colours cleared");
    case BoardChange::Undone:
    case BoardChange::Redone:
        // Undo and redo fall through to the changed cells: a single cell is named as
        // cellsChangedNews would name it, and more cells get a count with the direction.
        break;
    }
    if (cells.size() == 1)
        return cellsChangedNews(cells, board, colours);
    // An empty list also ends here, and it is worded with a count of 0.
    const int count = int(cells.size());
    return change == BoardChange::Undone ? QCoreApplication::translate(
               "BoardAccessibility", "undone, %n cells changed", nullptr, count)
                                         : QCoreApplication::translate("BoardAccessibility",
                                             "redone, %n cells changed", nullptr, count);
}
