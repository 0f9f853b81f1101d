#pragma once

#include "board.h"

#include <QFont>
#include <QImage>
#include <QMimeData>
#include <QPainter>
#include <QPoint>
#include <QWindow>
#include <qpa/qplatformdrag.h>
#include <qpa/qwindowsysteminterface.h>

#include <set>
#include <string_view>

// Puzzles as pictures, drawn here as a newspaper prints them, and the
// gestures that hand a picture to the window.
namespace drawn_puzzle {

// A puzzle's line, row by row, placed by hand on a board indexed column first.
inline TBoard boardOf(std::string_view line)
{
    TBoard board {};
    for (int cell = 0; cell < BoardSize * BoardSize; ++cell)
        if (line[cell] >= '1' && line[cell] <= '9')
            board[cell % BoardSize][cell / BoardSize].Value = std::uint16_t(line[cell] - '0');
    return board;
}

// Black digits in a grid of thin lines, thick ones round the boxes, on white
// with a margin of a cell. In each cell of smudged (0-80, row by row) a
// second digit is printed over the first, a little aside: no reader can
// tell which is meant.
inline QImage pictureOf(
    std::string_view line, int cellPixels = 40, const std::set<int> &smudged = {})
{
    const int grid = BoardSize * cellPixels;
    QImage picture(grid + 2 * cellPixels, grid + 2 * cellPixels, QImage::Format_RGB32);
    picture.fill(Qt::white);
    QPainter painter(&picture);
    painter.translate(cellPixels, cellPixels);
    for (int i = 0; i <= BoardSize; ++i) {
        painter.setPen(QPen(Qt::black, i % 3 == 0 ? 3 : 1));
        painter.drawLine(0, i * cellPixels, grid, i * cellPixels);
        painter.drawLine(i * cellPixels, 0, i * cellPixels, grid);
    }
    QFont font(QStringLiteral("DejaVu Sans"));
    font.setPixelSize(cellPixels * 7 / 10);
    painter.setFont(font);
    for (int cell = 0; cell < BoardSize * BoardSize; ++cell) {
        const QRect square((cell % BoardSize) * cellPixels, (cell / BoardSize) * cellPixels,
            cellPixels, cellPixels);
        if (line[cell] >= '1' && line[cell] <= '9')
            painter.drawText(square, Qt::AlignCenter, QString(QChar(line[cell])));
        if (smudged.count(cell))
            painter.drawText(square.translated(cellPixels / 8, 0), Qt::AlignCenter,
                QString(QChar(line[cell] == '8' ? '3' : '8')));
    }
    return picture;
}

// What is dragged over the window at a point of the board, let go there when
// drop is set, as the window system hands it over; whether the window took it.
inline bool dragOnto(QWindow *window, const QMimeData &dragged, bool drop)
{
    const QPoint at(150, 250);
    const bool taken = QWindowSystemInterface::handleDrag(
        window, &dragged, at, Qt::CopyAction, Qt::LeftButton, Qt::NoModifier)
                           .isAccepted();
    if (drop)
        return QWindowSystemInterface::handleDrop(
            window, &dragged, at, Qt::CopyAction, Qt::LeftButton, Qt::NoModifier)
            .isAccepted();
    // Away again: the drag leaves the window.
    QWindowSystemInterface::handleDrag(
        window, nullptr, at, Qt::CopyAction, Qt::NoButton, Qt::NoModifier);
    return taken;
}

} // namespace drawn_puzzle
