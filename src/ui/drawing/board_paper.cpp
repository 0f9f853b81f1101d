#include "drawing/board_paper.h"

#include "drawing/board_drawing.h"
#include "drawing/board_geometry.h"
#include "drawing/device_scale.h"

#include <QCoreApplication>
#include <QFile>
#include <QPainter>
#include <QPrintDialog>
#include <QPrinter>
#include <QSaveFile>
#include <QSvgGenerator>

#include <stdexcept>

namespace {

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
    QSvgGenerator generator;
    generator.setOutputDevice(&file);
    generator.setResolution(96); // the board's logical pixels at 96 per inch
    generator.setSize(QSize(BoardImagePixels, BoardImagePixels));
    generator.setViewBox(QRect(0, 0, BoardImagePixels, BoardImagePixels));
    QPainter painter(&generator);
    paintPaperBoard(painter, board);
}

} // namespace

void printBoard(QPrinter &printer, const TBoard &board)
{
    QPainter painter;
    if (!painter.begin(&printer))
        fail(QT_TRANSLATE_NOOP("TForm1", "Cannot print: %1"), printerFailure(printer));
    const QRectF paper = printer.paperRect(QPrinter::DevicePixel);
    const QRectF page = printer.pageRect(QPrinter::DevicePixel); // within the margins
    const qreal scale = page.width() / BoardImagePixels;
    const qreal side = scale * BoardImagePixels;
    // Centred on the paper; the painter starts at the page's corner.
    painter.translate((paper.width() - side) / 2 - page.left() + paper.left(),
        (paper.height() - side) / 2 - page.top() + paper.top());
    painter.scale(scale, scale);
    paintPaperBoard(painter, board);
}

void printBoardWithDialog(QWidget *parent, const TBoard &board)
{
    QPrinter printer(QPrinter::HighResolution);
    QPrintDialog dialog(&printer, parent);
    if (dialog.exec() == QDialog::Accepted)
        printBoard(printer, board);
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
