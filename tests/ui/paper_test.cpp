// The board on paper and in pictures: printed to a PDF file offscreen and
// rendered back with poppler's pdftoppm, saved as PNG and SVG and read back;
// the grid lines, a digit and the marks where the layout puts them, nothing
// yellow.
#include "drawing/board_paper.h"
#include "form_fixture.h"
#include "layout_expectation.h"
#include "modal_watch.h"
#include "temp_dir.h"

#include <QFile>
#include <QPainter>
#include <QPrintDialog>
#include <QPrinter>
#include <QProcess>
#include <QSvgRenderer>

#include <cmath>
#include <sstream>

namespace {

// Where the board lies in a rendered page or picture: its logical pixel v
// at device pixel left + v * scale (top for rows).
struct Placement
{
    double left;
    double top;
    double scale;
};

bool isInk(QRgb pixel)
{
    return qGray(pixel) < 128;
}
bool isYellowish(QRgb pixel)
{
    return qRed(pixel) > 160 && qGreen(pixel) > 160 && qBlue(pixel) < 100;
}

class PaperCheck
{
public:
    PaperCheck(const QImage &image, Placement at)
        : image_(image)
        , at_(at)
    { }

    // The dark pixels across a line at logical (x, y), along a row when across.
    int inkAcross(double x, double y, bool across) const
    {
        int ink = 0;
        const QPoint centre = device(x, y);
        for (int d = -int(at_.scale * 4); d <= int(at_.scale * 4); ++d) {
            const QPoint at = centre + (across ? QPoint(d, 0) : QPoint(0, d));
            ink += image_.valid(at) && isInk(image_.pixel(at));
        }
        return ink;
    }
    // Any dark pixel in a logical rectangle.
    bool inkIn(const QRectF &logical) const
    {
        const QPoint from = device(logical.left(), logical.top());
        const QPoint to = device(logical.right(), logical.bottom());
        for (int y = from.y(); y <= to.y(); ++y)
            for (int x = from.x(); x <= to.x(); ++x)
                if (isInk(image_.pixel(x, y)))
                    return true;
        return false;
    }
    bool anyYellow() const
    {
        for (int y = 0; y < image_.height(); ++y)
            for (int x = 0; x < image_.width(); ++x)
                if (isYellowish(image_.pixel(x, y)))
                    return true;
        return false;
    }

private:
    QPoint device(double x, double y) const
    {
        return QPoint(
            int(std::floor(at_.left + x * at_.scale)), int(std::floor(at_.top + y * at_.scale)));
    }
    const QImage &image_;
    Placement at_;
};

// Every way the board's picture departs from the paper's layout: a 7 at
// (2, 7), the mark 5 on at (4, 4), its other marks off, all else empty.
std::string paperMismatches(const QImage &image, Placement at)
{
    std::ostringstream out;
    const PaperCheck check(image, at);
    for (int b = 0; b <= BoardSize; ++b) {
        // Both widths of edge are centred half a pixel into the boundary's column.
        const double line = b * CellPixels + 0.5;
        // The outer edges reach a pixel past the board, which a picture leaves out.
        const double width = (b % BoxSize != 0 ? ThinEdgeWidth
                                     : b == 0  ? ThickEdgeWidth - 0.5
                                               : ThickEdgeWidth)
            * at.scale;
        for (bool across : { true, false }) {
            const int ink
                = across ? check.inkAcross(line, 90, true) : check.inkAcross(90, line, false);
            if (std::abs(ink - width) > (b == 0 ? 0.5 * at.scale + 1.5 : 1.5))
                out << (across ? "column" : "row") << " boundary " << b << ": " << ink
                    << " dark pixels across, expected " << width << "\n";
        }
        if (b < BoardSize && check.inkIn(QRectF(b * CellPixels + 10, 70, 40, 40)))
            out << "ink inside cell (" << b << ", 1)\n";
    }
    const QPointF digit = cellOrigin(2, 7);
    if (!check.inkIn(QRectF(digit + QPointF(22, 15), QSizeF(20, 35))))
        out << "no 7 in cell (2, 7)\n";
    const QPointF marks = cellOrigin(4, 4);
    if (!check.inkIn(QRectF(marks + QPointF(22, 22), QSizeF(16, 16))))
        out << "no mark 5 in cell (4, 4)\n";
    for (int k : { 1, 3, 9 })
        if (check.inkIn(QRectF(
                marks + QPointF((k - 1) % 3 * 20 + 3, (k - 1) / 3 * 20 + 3), QSizeF(14, 14))))
            out << "mark " << k << " of cell (4, 4) drawn, though off\n";
    if (check.anyYellow())
        out << "yellow on paper\n";
    return out.str();
}

class PaperTest : public FormTest
{
protected:
    PaperTest()
    {
        Board[2][7].Value = 7;
        Board[4][4].Candidates[5] = 1;
    }
    TempDir dir;
};

constexpr double MillimetresPerInch = 25.4;
constexpr int RenderDpi = 192;

double pixelsOf(double millimetres)
{
    return millimetres / MillimetresPerInch * RenderDpi;
}

// An A4 page with 20 mm margins: 170 mm of width for the grid, centred in 257 mm of height.
TEST_F(PaperTest, APrintedPageHasTheGridAcrossItsWidthCentred)
{
    const QString pdf = QString::fromStdString(dir.file("board.pdf"));
    QPrinter printer(QPrinter::HighResolution);
    printer.setOutputFormat(QPrinter::PdfFormat);
    printer.setOutputFileName(pdf);
    printer.setPageSize(QPageSize(QPageSize::A4));
    printer.setPageMargins(QMarginsF(20, 20, 20, 20), QPageLayout::Millimeter);
    printBoard(printer, Board);
    const QString png = QString::fromStdString(dir.file("page"));
    ASSERT_EQ(QProcess::execute("pdftoppm",
                  { "-r", QString::number(RenderDpi), "-png", "-singlefile", pdf, png }),
        0);
    const QImage page(png + ".png");
    // The page's size in whole pixels, as the renderer rounds it.
    EXPECT_LE(std::abs(page.width() - pixelsOf(210)), 1);
    EXPECT_LE(std::abs(page.height() - pixelsOf(297)), 1);
    const double width = pixelsOf(170);
    const Placement at { pixelsOf(20), pixelsOf(20) + (pixelsOf(257) - width) / 2,
        width / BoardImagePixels };
    EXPECT_EQ(paperMismatches(page, at), "");
}

TEST_F(PaperTest, APngHasTheScreensPixelsAndTheLayout)
{
    const QString name = QString::fromStdString(dir.file("board.png"));
    saveBoardPicture(name, Board, 2);
    const QImage picture(name);
    EXPECT_EQ(picture.width(), LayoutExpectation(Board, 2).side());
    EXPECT_EQ(paperMismatches(picture, { 0, 0, 2 }), "");
}

TEST_F(PaperTest, AnSvgKeepsItsDigitsAsText)
{
    const QString name = QString::fromStdString(dir.file("board.svg"));
    saveBoardPicture(name, Board, 1);
    EXPECT_NE(readBytes(name.toStdString()).find(">7</text>"), std::string::npos);
    QSvgRenderer svg(name);
    ASSERT_TRUE(svg.isValid());
    QImage rendered(QSize(2, 2) * BoardImagePixels, QImage::Format_RGB32);
    rendered.fill(Qt::white);
    QPainter painter(&rendered);
    svg.render(&painter);
    painter.end();
    EXPECT_EQ(paperMismatches(rendered, { 0, 0, 2 }), "");
}

TEST_F(PaperTest, FailuresGiveTheSystemsReasonAndWriteNothing)
{
    const QString missing = QString::fromStdString(dir.file("missing/board.png"));
    try {
        saveBoardPicture(missing, Board, 1);
        ADD_FAILURE() << "saved into a missing folder";
    } catch (const std::runtime_error &failure) {
        EXPECT_STREQ(failure.what(), "Cannot save the picture: No such file or directory");
    }
    QPrinter printer;
    printer.setOutputFormat(QPrinter::PdfFormat);
    printer.setOutputFileName(QString::fromStdString(dir.file("missing/board.pdf")));
    try {
        printBoard(printer, Board);
        ADD_FAILURE() << "printed into a missing folder";
    } catch (const std::runtime_error &failure) {
        EXPECT_STREQ(failure.what(), "Cannot print: No such file or directory");
    }
    EXPECT_TRUE(dir.names().empty());
}

TEST_F(PaperTest, TheMenusSaveDialogSavesAtTheScreensRatioAndAFailureIsReported)
{
    pictureDialog->answer = QString::fromStdString(dir.file("shared.png"));
    form->setFocus();
    QTest::keyClick(form.get(), Qt::Key_S, Qt::ControlModifier | Qt::ShiftModifier);
    EXPECT_EQ(pictureDialog->shown, 1);
    EXPECT_EQ(QImage(*pictureDialog->answer).width(),
        LayoutExpectation(Board, form->devicePixelRatioF()).side());
    pictureDialog->answer = QString::fromStdString(dir.file("missing/shared.png"));
    const auto seen = watchForMessageBox(
        [&] { QTest::keyClick(form.get(), Qt::Key_S, Qt::ControlModifier | Qt::ShiftModifier); });
    ASSERT_TRUE(seen.has_value());
    EXPECT_EQ(seen->text, "Cannot save the picture: No such file or directory.");
    EXPECT_EQ(dir.names(), std::vector<std::string> { "shared.png" });
}

TEST_F(PaperTest, CtrlPOpensThePrintDialog)
{
    form->setFocus();
    bool printDialog = false; // the dialog is gone once its key returns
    answerModalDialog([&] { QTest::keyClick(form.get(), Qt::Key_P, Qt::ControlModifier); },
        [&](QWidget *dialog) {
            printDialog = qobject_cast<QPrintDialog *>(dialog) != nullptr;
            qobject_cast<QDialog *>(dialog)->reject();
        });
    EXPECT_TRUE(printDialog);
}

} // namespace
