// Saves a picture of the window with a partly solved board, entered the way
// a user would: right presses place digits, "Moznosti" marks candidates, a
// few left presses strike some out, "Kontrola" counts conflicts. A second
// picture shows the keyboard cursor moved onto the board, a third the 5
// highlighted with Ctrl+5 where it is placed and marked. With --dark the
// window runs under a dark theme; QT_SCALE_FACTOR draws it scaled. With --menu
// the one picture shows the board's menu open, in the language of the locale.
#include "drawing/board_geometry.h"
#include "locale_translators.h"
#include "tform1.h"

#include <QApplication>
#include <QLineEdit>
#include <QMenu>
#include <QPainter>
#include <QPalette>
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

// A dark theme as desktops ship them.
QPalette darkPalette()
{
    const QColor face(53, 53, 53);
    const QColor blue(42, 130, 218);
    QPalette palette;
    palette.setColor(QPalette::Window, face);
    palette.setColor(QPalette::Button, face);
    palette.setColor(QPalette::Base, QColor(35, 35, 35));
    for (QPalette::ColorRole role : { QPalette::WindowText, QPalette::ButtonText, QPalette::Text })
        palette.setColor(role, Qt::white);
    palette.setColor(QPalette::Highlight, blue);
    palette.setColor(QPalette::HighlightedText, Qt::white);
    return palette;
}

// The window with the menu that the menu key opens, drawn where it opened.
QImage withMenuOpen(TForm1 &form)
{
    form.setFocus();
    QTest::keyClick(&form, Qt::Key_Menu);
    QApplication::processEvents();
    auto *menu = qobject_cast<QMenu *>(QApplication::activePopupWidget());
    QImage picture = form.grab().toImage();
    if (!menu)
        return {};
    QPainter painter(&picture);
    painter.drawPixmap(form.mapFromGlobal(menu->pos()), menu->grab());
    return picture;
}

} // namespace

int main(int argc, char *argv[])
{
    QApplication application(argc, argv);
    installTranslations(programTranslationsDirectory());
    QStringList arguments = QApplication::arguments();
    if (arguments.size() > 1 && arguments[1] == QLatin1String("--dark")) {
        QApplication::setPalette(darkPalette());
        arguments.removeAt(1);
    }
    const bool menu = arguments.size() > 1 && arguments[1] == QLatin1String("--menu");
    if (menu)
        arguments.removeAt(1);
    if (arguments.size() < 2 || arguments.size() > 4) {
        std::fprintf(stderr,
            "usage: %s [--dark] <picture.png> [<with-keyboard-cursor.png> [<highlighted.png>]]\n"
            "       %s --menu <picture.png>\n",
            argv[0], argv[0]);
        return 2;
    }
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
    if (menu)
        return withMenuOpen(form).save(arguments[1]) ? 0 : 1;
    if (!form.grab().save(arguments[1]))
        return 1;
    if (arguments.size() == 2)
        return 0;
    // The keyboard cursor walked to column 2, row 4.
    form.setFocus();
    for (int key :
        { Qt::Key_Right, Qt::Key_Right, Qt::Key_Down, Qt::Key_Down, Qt::Key_Down, Qt::Key_Down })
        QTest::keyClick(&form, Qt::Key(key));
    if (!form.grab().save(arguments[2]))
        return 1;
    if (arguments.size() == 3)
        return 0;
    QTest::keyClick(&form, Qt::Key_5, Qt::ControlModifier);
    return form.grab().save(arguments[3]) ? 0 : 1;
}
