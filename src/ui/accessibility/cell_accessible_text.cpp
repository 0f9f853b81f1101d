/*
 * Builds what a screen reader says of one board cell. cellAccessibleName puts the row and column,
 * counted from 1, before either "given N" or the contents from cellAccessibleValue.
 * cellAccessibleDescription joins a highlight note with the colours from cellColoursText. Every
 * text is translated at call time under the "BoardAccessibility" context, so each
 * QT_TRANSLATE_NOOP literal must keep that context to be found.
 */
#include "accessibility/cell_accessible_text.h"

#include "grid.h"
#include "paint_colours.h"

#include <QCoreApplication>
#include <QStringList>

namespace {

// Only the contents: "5", "empty", "empty, pencil mark 4".
QString cellAccessibleValue(const TCell &cell)
{
    // The board draws any Value but 0 as its number, pencil marks only in an empty cell.
    if (cell.Value != 0)
        return QString::number(cell.Value);
    // Candidates is read from index 1 to DigitCount, so marks come out in rising order and index 0
    // is never looked at.
    QStringList marks;
    for (int d = 1; d <= DigitCount; ++d)
        if (cell.Candidates[d] != 0)
            marks.append(QString::number(d));
    if (marks.isEmpty())
        return QCoreApplication::translate("BoardAccessibility", "empty");
    // The count of marks picks the singular or plural source text, e.g. marks 1, 2, 5 give "empty,
    // pencil marks 1 2 5". The literal is only marked here and translated on the next statement.
    const char *const text = marks.size() == 1
        ? QT_TRANSLATE_NOOP("BoardAccessibility", "empty, pencil mark %1")
        : QT_TRANSLATE_NOOP("BoardAccessibility", "empty, pencil marks %1");
    return QCoreApplication::translate("BoardAccessibility", text)
        .arg(marks.join(QLatin1Char(' ')));
}

} // namespace

QString cellAccessibleName(int col, int row, const TCell &cell, bool given)
{
    // A given is named by its Value alone, without any pencil-mark listing.
    const QString value = given ? QCoreApplication::translate("BoardAccessibility", "given %1")
                                      .arg(QString::number(cell.Value))
                                : cellAccessibleValue(cell);
    // Example: col 1, row 6 with Value 5 gives "row 7, column 2: 5".
    return QCoreApplication::translate("BoardAccessibility", "row %1, column %2: %3")
        .arg(QString::number(row + 1), QString::number(col + 1), value);
}

QString cellAccessibleDescription(int highlighted, const TCell &cell, const CellColours &colours)
{
    QStringList parts;
    if (highlighted != 0)
        parts.append(QCoreApplication::translate("BoardAccessibility", "highlighted %1")
                         .arg(QString::number(highlighted)));
    if (colours.any())
        parts.append(cellColoursText(cell, colours));
    // Drops an empty part, such as cellColoursText's when only mark colours are set on a cell that
    // holds a value, so no stray ", " is left.
    parts.removeAll(QString());
    return parts.join(QStringLiteral(", "));
}

QString cellColoursText(const TCell &cell, const CellColours &colours)
{
    // Lower-cased so the name reads inside a sentence, "colour red".
    const auto name = [](int colour) { return colourName(colour).toLower(); };
    QStringList parts;
    if (colours.cell != 0)
        parts.append(
            QCoreApplication::translate("BoardAccessibility", "colour %1").arg(name(colours.cell)));
    // The loop stops at once for a cell with a value, since the board shows marks only in an empty
    // cell.
    for (int d = 1; d <= DigitCount && cell.Value == 0; ++d)
        if (colours.candidate(d) != 0)
            parts.append(QCoreApplication::translate("BoardAccessibility", "pencil mark %1 in %2")
                             .arg(QString::number(d), name(colours.candidate(d))));
    return parts.join(QStringLiteral(", "));
}
