// The window's drawing: the board's picture, cell by cell, in the theme's colours.
#include "tform1.h"

#include "drawing/board_geometry.h"
#include "drawing/step_links.h"
#include "window_style.h"

#include <QEvent>
#include <QPainter>

void TForm1::DrawCell(int Col, int Row, int Size)
{
    // Everything the game decides about the cell's look, decided here once.
    const CellLook look { .cell = game_.shownCell(Col, Row),
        .given = game_.givenAt(Col, Row),
        .cursorHere = game_.cursorShown() && game_.cursor() == CellPosition { Col, Row },
        .tint = game_.tintAt(Col, Row),
        .step = game_.stepLookAt(Col, Row),
        .colours = game_.coloursAt(Col, Row) };
    update(picture_.draw(Col, Row, Size, look));
}

void TForm1::DrawBoard()
{
    for (int col = 0; col < BoardSize; ++col)
        for (int row = 0; row < BoardSize; ++row)
            DrawCell(col, row, SubCellSize);
}

void TForm1::renewBoardImage()
{
    for (const CellPosition &cell : picture_.renew(devicePixelRatioF()))
        DrawCell(cell.col, cell.row, SubCellSize);
    update();
}

void TForm1::changeEvent(QEvent *event)
{
    if (event->type() == QEvent::PaletteChange)
        followTheme();
    QWidget::changeEvent(event);
}

void TForm1::followTheme()
{
    if (palette().color(QPalette::Window) != buttonFaceColor()) {
        QPalette buttonFace = palette();
        buttonFace.setColor(QPalette::Window, buttonFaceColor());
        setPalette(buttonFace); // comes back here with nothing left to set
        return;
    }
    renewBoardImage();
}

void TForm1::paintEvent(QPaintEvent *)
{
    // Moved to a screen of another scale: draw for it.
    if (picture_.image().devicePixelRatio() != devicePixelRatioF())
        renewBoardImage();
    QPainter(this).drawImage(0, 0, shownBoardImage());
}

QImage TForm1::shownBoardImage() const
{
    const std::vector<StepLink> links = game_.shownLinks();
    return links.empty() ? picture_.image() : withLinks(picture_.image(), links);
}
