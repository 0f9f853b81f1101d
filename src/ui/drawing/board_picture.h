#pragma once

#include "board.h"
#include "changed_cells.h"
#include "drawing/cell_look.h"

#include <QImage>
#include <QRect>

#include <bitset>

// The retained picture of the board: cells are drawn into it as they
// change, at the screen's pixel ratio, and the window only copies it out.
class BoardPicture
{
public:
    explicit BoardPicture(qreal pixelRatio);

    const QImage &image() const { return image_; }
    bool allDrawn() const { return drawn_.all(); }

    // Gives the area drawn, in logical pixels.
    QRect draw(int col, int row, int size, const CellLook &look);
    // Blank at the pixel ratio; gives the cells drawn so far, to be drawn again.
    ChangedCells renew(qreal pixelRatio);

private:
    QImage image_;
    std::bitset<BoardSize * BoardSize> drawn_; // column by column
};
