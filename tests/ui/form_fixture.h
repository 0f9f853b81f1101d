#pragma once

#include "board.h"
#include "drawing/board_geometry.h"
#include "file_dialog.h"
#include "given_ink.h"
#include "highlight_faces.h"
#include "layout_expectation.h"
#include "tform1.h"

#include <QApplication>
#include <QLineEdit>
#include <QMenu>
#include <QMouseEvent>
#include <QPushButton>
#include <QTest>

#include <gtest/gtest.h>

#include <cstring>
#include <functional>
#include <memory>
#include <optional>
#include <ostream>

// Failures show texts as text.
inline void PrintTo(const QString &text, std::ostream *out)
{
    *out << '"' << text.toStdString() << '"';
}

// A file dialog that answers with a name set by the test, or cancels.
class StubFileDialog final : public FileDialog
{
public:
    std::optional<QString> execute(QWidget *) override
    {
        ++shown;
        return answer;
    }
    std::optional<QString> answer;
    int shown = 0;
};

// A newspaper puzzle's givens, row by row: it has one solution, and its transpose differs.
inline const char *const Puzzle
    = "53..7....6..195....98....6.8...6...34..8.3..17...2...6.6....28....419..5....8..79";

// The real window, shown offscreen, with stub file dialogs and the board as at start.
class FormTest : public ::testing::Test
{
protected:
    FormTest()
    {
        Board = TBoard {};
        auto open = std::make_unique<StubFileDialog>();
        auto save = std::make_unique<StubFileDialog>();
        auto picture = std::make_unique<StubFileDialog>();
        openDialog = open.get();
        saveDialog = save.get();
        pictureDialog = picture.get();
        form = std::make_unique<TForm1>(std::move(open), std::move(save), std::move(picture));
        form->show();
        EXPECT_TRUE(QTest::qWaitForWindowExposed(form.get()));
    }
    ~FormTest() override { Board = TBoard {}; }

    template<typename T>
    T *control(const char *name) const
    {
        T *found = form->findChild<T *>(QLatin1String(name));
        EXPECT_NE(found, nullptr) << name;
        return found;
    }
    static bool boardIs(const TBoard &expected)
    {
        return std::memcmp(&Board, &expected, sizeof Board) == 0;
    }
    // The keyboard cursor's cell as (column, row).
    QPoint cursorCell() const
    {
        return QPoint(form->game().cursor().col, form->game().cursor().row);
    }
    // The menu that opens while action runs, closed again; its entries as
    // "text<TAB>shortcut".
    QStringList menuOpenedBy(const std::function<void()> &action)
    {
        action();
        QApplication::processEvents();
        QStringList entries;
        auto *menu = qobject_cast<QMenu *>(QApplication::activePopupWidget());
        if (!menu)
            return entries;
        for (QAction *entry : menu->actions())
            if (!entry->isSeparator())
                entries << entry->text() + "\t" + entry->shortcut().toString();
        menu->close();
        return entries;
    }
    QString edit1() const { return control<QLineEdit>("Edit1")->text(); }
    QString edit2() const { return control<QLineEdit>("Edit2")->text(); }
    void click(const char *button) const
    {
        QTest::mouseClick(control<QPushButton>(button), Qt::LeftButton);
    }

    // A press and release through the window system, as a user's, with the keys held.
    void press(
        Qt::MouseButton button, QPoint at, Qt::KeyboardModifiers modifiers = Qt::NoModifier) const
    {
        if (at.isNull()) {
            // QTest takes (0, 0) for "the middle of the window": send this one by hand.
            QMouseEvent event(
                QEvent::MouseButtonPress, at, form->mapToGlobal(at), button, button, modifiers);
            QApplication::sendEvent(form.get(), &event);
            return;
        }
        QTest::mouseClick(form->windowHandle(), button, modifiers, at);
    }

    // A right press beside the board opens the context menu: close it again.
    static void closeMenu()
    {
        if (QWidget *menu = QApplication::activePopupWidget())
            menu->close();
    }

    // Every way the retained picture departs from the layout of the board as
    // it stands, worked out without the drawing: each cell on the board's
    // face or the highlighted digit's tint, the keyboard cursor's, once shown,
    // on the cursor's. Only the cells judged are looked at, all when none is given.
    // The givens the test pasted or dealt, in their ink.
    std::string pictureMismatches(const JudgedCells &judged = {}) const
    {
        const std::optional<QPoint> cursor
            = form->game().cursorShown() ? std::optional(cursorCell()) : std::nullopt;
        return mismatchesOn(highlight_faces::facesOf(form->game().highlighted(), cursor), judged);
    }
    // The same with each cell on the face given, the givens in their ink on it.
    std::string mismatchesOn(const CellFaces &faces, const JudgedCells &judged = {}) const
    {
        const QImage &image = form->boardImage();
        const LayoutExpectation expected(
            Board, image.devicePixelRatio(), given_ink::inksOf(givens, faces));
        return layoutMismatches(
            image, expected,
            [&](int x, int y) { return faces(expected.cellOf(x), expected.cellOf(y)); }, judged);
    }
    // The same for one cell: a picture where only it has been drawn.
    std::string cellMismatches(int col, int row) const
    {
        return pictureMismatches([=](int c, int r) { return c == col && r == row; });
    }
    // What the window shows of the board area.
    QImage onScreen() const
    {
        return form->grab(QRect(0, 0, BoardImagePixels, BoardImagePixels))
            .toImage()
            .convertToFormat(QImage::Format_RGB32);
    }

    // The givens of the puzzle the test last pasted or dealt; none for a board of the user's own.
    given_ink::Givens givens {};
    std::unique_ptr<TForm1> form;
    StubFileDialog *openDialog = nullptr;
    StubFileDialog *saveDialog = nullptr;
    StubFileDialog *pictureDialog = nullptr;
};

// The top-left corner of cell (col, row) in board pixels.
inline QPoint cellOrigin(int col, int row)
{
    return QPoint(col * CellPixels, row * CellPixels);
}
