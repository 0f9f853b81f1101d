/*
 * Keeps the board's retained image together with one bit per cell recording which cells have been
 * drawn into it. When the pixel ratio changes, renew blanks the image at the new ratio and hands
 * back every cell drawn so far for the window to draw again.
 */
#include "drawing/board_picture.h"

#include "drawing/board_drawing.h"
#include "drawing/board_geometry.h"
#include "drawing/device_scale.h"
#include "window_style.h"

namespace {

QImage blankImage(qreal pixelRatio)
{
    // Whole device pixels out to the outer edge's last.
    const int side = DeviceScale(pixelRatio).band(BoardPixels, ThickEdgeWidth).end;
    QImage image(side, side, QImage::Format_RGB32);
    image.setDevicePixelRatio(pixelRatio);
    image.fill(buttonFaceColor());
    return image;
}

// The bit for cell (col, row) is col * BoardSize + row, so cells are numbered column by column.
std::size_t bitOf(int col, int row)
{
    return std::size_t(col * BoardSize + row);
}

} // namespace

BoardPicture::BoardPicture(qreal pixelRatio)
    : image_(blankImage(pixelRatio))
{ }

QRect BoardPicture::draw(int col, int row, int size, const CellLook &look)
{
    drawn_.set(bitOf(col, row));
    return paintCell(image_, col, row, size, look);
}

ChangedCells BoardPicture::renew(qreal pixelRatio)
{
    image_ = blankImage(pixelRatio);
    ChangedCells cells;
    for (int col = 0; col < BoardSize; ++col)
        for (int row = 0; row < BoardSize; ++row)
            if (drawn_[bitOf(col, row)])
                cells.push_back({ col, row });
    return cells;
}
