#include "drawing/board_paper.h"

#include "drawing/board_drawing.h"
#include "drawing/board_geometry.h"
#include "drawing/device_scale.h"
#include "drawing/svg_picture.h"
#include "puzzle_text.h"

#include <QCoreApplication>
#include <QFile>
#include <QFontDatabase>
#include <QPainter>
#include <QPrintDialog>
#include <QPrinter>
#include <QSaveFile>

#include <algorithm>
#include <stdexcept>

namespace {

// Many printers cannot print nearer the paper's edges.
constexpr qreal LeastMarginMillimetres = 15;
constexpr qreal MillimetresPerInch = 25.4;
// The puzzle's line under the grid, smaller when the grid is too narrow for it.
constexpr qreal LinePoints = 11;
// The grid's ink, from the outer edges' pixel past the board's left and top.
constexpr int InkPixels = BoardImagePixels + ThickEdgeWidth / 2;

[[noreturn]] void fail(const char *what, const QString &reason)
{
    throw std::runtime_error(QCoreApplication::translate("TForm1", what).arg(reason).toStdString());
}

// Why a printer that writes to a file could not begin: the file's own
// reason, found by opening it as the printer would; a printer of the system
// gives none.
QString printerFailure(const QPrinter &printer)
{
    if (printer.outputFileName().isEmpty())
        return QCoreApplication::translate("TForm1", "the printer is not available");
    QFile file(printer.outputFileName());
    if (!file.open(QIODevice::WriteOnly | QIODevice::Append))
        return file.errorString();
    return QCoreApplication::translate("TForm1", "the printer is not available");
}

void writePicture(QSaveFile &file, const TBoard &board, qreal pixelRatio, bool svg)
{
    if (!svg) {
        paperPicture(board, pixelRatio).save(&file, "PNG");
        return;
    }
    SvgPicture picture(file, BoardImagePixels, QStringLiteral("sudoku-aid"),
        QString::fromStdString(formatPuzzleLine(board)));
    QPainter painter(&picture);
    painter.fillRect(QRect(0, 0, BoardImagePixels, BoardImagePixels), Qt::white); // the page, once
    paintPaperBoard(painter, board);
}

// The paper's part that the grid and its line may use, in the paper's
// device pixels: within the page's margins and at least 15 mm from each edge.
QRectF usableArea(const QPrinter &printer)
{
    const QRectF paper = printer.paperRect(QPrinter::DevicePixel);
    const QRectF page = printer.pageRect(QPrinter::DevicePixel);
    const qreal least = LeastMarginMillimetres / MillimetresPerInch * printer.resolution();
    const QRectF inside = paper.adjusted(least, least, -least, -least);
    return QRectF(QPointF(std::max(page.left(), inside.left()), std::max(page.top(), inside.top())),
        QPointF(std::min(page.right(), inside.right()), std::min(page.bottom(), inside.bottom())))
        .translated(-paper.topLeft());
}

// The puzzle line's font, as wide as the grid at most.
QFont lineFont(QPrinter &printer, const QString &line, qreal width)
{
    QFont font = QFontDatabase::systemFont(QFontDatabase::FixedFont);
    font.setPointSizeF(LinePoints);
    const qreal advance = QFontMetricsF(font, &printer).horizontalAdvance(line);
    if (advance > width)
        font.setPointSizeF(LinePoints * width / advance);
    return font;
}

} // namespace

void printBoard(QPrinter &printer, const TBoard &board, const QString &caption)
{
    QPainter painter;
    if (!painter.begin(&printer))
        fail(QT_TRANSLATE_NOOP("TForm1", "Cannot print: %1"), printerFailure(printer));
    const QRectF paper = printer.paperRect(QPrinter::DevicePixel);
    const QRectF page = printer.pageRect(QPrinter::DevicePixel);
    const QRectF area = usableArea(printer);
    const QString line = QString::fromStdString(formatPuzzleLine(board));
    painter.setFont(lineFont(printer, line, area.width()));
    const qreal lineHeight = painter.fontMetrics().height();
    // The lines under the grid, each after a line's height of space: the puzzle's, the caption.
    const qreal below = (caption.isEmpty() ? 2 : 3) * lineHeight;
    // The grid as wide as the area, or as tall as leaves room for its lines.
    const qreal side = std::min(area.width(), area.height() - below);
    const qreal scale = side / InkPixels;
    // Centred on the paper where the line below it still fits.
    const qreal left = area.left() + (area.width() - side) / 2;
    const qreal top
        = std::clamp((paper.height() - side) / 2, area.top(), area.bottom() - below - side);
    painter.translate(
        paper.left() - page.left(), paper.top() - page.top()); // from the page's corner
    painter.drawText(QRectF(left, top + side + lineHeight, side, lineHeight),
        Qt::AlignHCenter | Qt::AlignTop, line);
    if (!caption.isEmpty())
        painter.drawText(QRectF(left, top + side + 2 * lineHeight, side, lineHeight),
            Qt::AlignHCenter | Qt::AlignTop, caption);
    painter.translate(left + scale * (ThickEdgeWidth / 2), top + scale * (ThickEdgeWidth / 2));
    painter.scale(scale, scale);
    paintPaperBoard(painter, board);
}

void printBoardWithDialog(QWidget *parent, const TBoard &board, const QString &caption)
{
    QPrinter printer(QPrinter::HighResolution);
    printer.setPageMargins(QMarginsF(LeastMarginMillimetres, LeastMarginMillimetres,
                               LeastMarginMillimetres, LeastMarginMillimetres),
        QPageLayout::Millimeter);
    QPrintDialog dialog(&printer, parent);
    if (dialog.exec() == QDialog::Accepted)
        printBoard(printer, board, caption);
}

void saveBoardPicture(const QString &fileName, const TBoard &board, qreal pixelRatio)
{
    const char *const failure = QT_TRANSLATE_NOOP("TForm1", "Cannot save the picture: %1");
    QSaveFile file(fileName); // the old file stays until the new one is whole
    if (!file.open(QIODevice::WriteOnly))
        fail(failure, file.errorString());
    writePicture(
        file, board, pixelRatio, fileName.endsWith(QLatin1String(".svg"), Qt::CaseInsensitive));
    if (!file.commit())
        fail(failure, file.errorString());
}

QImage paperPicture(const TBoard &board, qreal pixelRatio)
{
    // Whole device pixels out to the outer edge's last, as on screen.
    const int side = DeviceScale(pixelRatio).band(BoardPixels, ThickEdgeWidth).end;
    QImage image(side, side, QImage::Format_RGB32);
    image.setDevicePixelRatio(pixelRatio);
    image.fill(Qt::white);
    paintPaperBoard(image, board);
    return image;
}
