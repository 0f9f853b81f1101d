// Saves a picture of the window with a partly solved board, entered the way
// a user would: right presses place digits, "Moznosti" marks candidates, a
// few left presses strike some out, "Kontrola" counts conflicts. A second
// picture shows the keyboard cursor moved onto the board.
#include "board_geometry.h"
#include "tform1.h"

#include <QApplication>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>

#include <cstdio>

namespace {

// A puzzle's givens and a few digits placed since, row by row.
const char *const Rows[] = {
    "53..7....",
    "6..195...",
    ".98....6.",
    "8...6...3",
    "4..8.3..1",
    "7...2...6",
    ".6....28.",
    "...419..5",
    "....8..79",
};

// Where in a cell the candidate square of digit d lies.
QPoint squareCentre(int col, int row, int digit)
{
    return QPoint(col * CellPixels + (digit - 1) % BoxSize * SubCellSize + SubCellSize / 2,
        row * CellPixels + (digit - 1) / BoxSize * SubCellSize + SubCellSize / 2);
}

} // namespace

int main(int argc, char *argv[])
{
    if (argc != 2 && argc != 3) {
        std::fprintf(stderr, "usage: %s <picture.png> [<with-keyboard-cursor.png>]\n", argv[0]);
        return 2;
    }
    QApplication application(argc, argv);
    TForm1 form;
    form.show();
    for (int row = 0; row < BoardSize; ++row)
        for (int col = 0; col < BoardSize; ++col)
            if (Rows[row][col] != '.')
                QTest::mouseClick(
                    &form, Qt::RightButton, {}, squareCentre(col, row, Rows[row][col] - '0'));
    form.findChild<QPushButton *>(QStringLiteral("Button5"))->click();
    QTest::mouseClick(&form, Qt::LeftButton, {}, squareCentre(2, 0, 1));
    QTest::mouseClick(&form, Qt::LeftButton, {}, squareCentre(2, 0, 2));
    form.findChild<QPushButton *>(QStringLiteral("Button6"))->click();
    if (!form.grab().save(QString::fromLocal8Bit(argv[1])))
        return 1;
    if (argc == 2)
        return 0;
    // The keyboard cursor walked to column 2, row 4.
    form.setFocus();
    for (int key :
        { Qt::Key_Right, Qt::Key_Right, Qt::Key_Down, Qt::Key_Down, Qt::Key_Down, Qt::Key_Down })
        QTest::keyClick(&form, Qt::Key(key));
    return form.grab().save(QString::fromLocal8Bit(argv[2])) ? 0 : 1;
}
