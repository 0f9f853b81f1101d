// The printed sheet and the SVG picture read back from their files: the
// page's margins and the puzzle's line through poppler's tools, the SVG's
// title, font, rectangles and size from its text.
#include "candidates.h"
#include "drawing/board_paper.h"
#include "temp_dir.h"

#include <QFontDatabase>
#include <QImage>
#include <QPrinter>
#include <QProcess>
#include <QRegularExpression>

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

namespace {

constexpr double SheetMillimetresPerInch = 25.4;
constexpr int SheetDpi = 96;
constexpr double LeastMargin = 15; // millimetres

double sheetPixels(double millimetres)
{
    return millimetres / SheetMillimetresPerInch * SheetDpi;
}

// A puzzle whose digits lie at (column, row) = (2, 7), (0, 0) and (8, 3),
// and its line written out by hand, row by row.
void setSheetPuzzle()
{
    Board = TBoard {};
    Board[2][7].Value = 7;
    Board[0][0].Value = 4;
    Board[8][3].Value = 9;
}
const std::string SheetLine = "4........"
                              "........."
                              "........."
                              "........9"
                              "........."
                              "........."
                              "........."
                              "..7......"
                              ".........";

QString runTool(const QString &tool, const QStringList &arguments)
{
    QProcess process;
    process.start(tool, arguments);
    process.waitForFinished(-1);
    return QString::fromUtf8(process.readAllStandardOutput());
}

struct Sheet
{
    QPageSize::PageSizeId size;
    QPageLayout::Orientation orientation;
    double margin; // the printer's own, in millimetres
};

class PaperSheet : public ::testing::TestWithParam<Sheet>
{
protected:
    PaperSheet() { setSheetPuzzle(); }
    ~PaperSheet() override { Board = TBoard {}; }
    TempDir dir;
};

TEST_P(PaperSheet, KeepsFifteenMillimetresAndPrintsThePuzzlesLineUnderTheGrid)
{
    const Sheet sheet = GetParam();
    const QString pdf = QString::fromStdString(dir.file("sheet.pdf"));
    QPrinter printer(QPrinter::HighResolution);
    printer.setOutputFormat(QPrinter::PdfFormat);
    printer.setOutputFileName(pdf);
    printer.setPageSize(QPageSize(sheet.size));
    printer.setPageOrientation(sheet.orientation);
    const QMarginsF margins(sheet.margin, sheet.margin, sheet.margin, sheet.margin);
    printer.setPageMargins(margins, QPageLayout::Millimeter);
    printBoard(printer, Board);

    const QString png = QString::fromStdString(dir.file("sheet"));
    ASSERT_EQ(QProcess::execute(
                  "pdftoppm", { "-r", QString::number(SheetDpi), "-png", "-singlefile", pdf, png }),
        0);
    const QImage page(png + ".png");
    const QSizeF paper = QPageSize(sheet.size).size(QPageSize::Millimeter);
    const QSizeF mm = sheet.orientation == QPageLayout::Landscape ? paper.transposed() : paper;
    ASSERT_LE(std::abs(page.width() - sheetPixels(mm.width())), 1);
    QRect ink;
    for (int y = 0; y < page.height(); ++y)
        for (int x = 0; x < page.width(); ++x)
            if (qGray(page.pixel(x, y)) < 128)
                ink |= QRect(x, y, 1, 1);
    ASSERT_FALSE(ink.isEmpty());
    // No dark pixel wholly outside the margins: the one the margin crosses may be.
    EXPECT_GE(ink.left(), std::floor(sheetPixels(LeastMargin)));
    EXPECT_GE(ink.top(), std::floor(sheetPixels(LeastMargin)));
    EXPECT_LE(ink.right(), std::floor(sheetPixels(mm.width() - LeastMargin)));
    EXPECT_LE(ink.bottom(), std::floor(sheetPixels(mm.height() - LeastMargin)));
    // In portrait the grid spans the width inside the margins, centred.
    if (sheet.orientation == QPageLayout::Portrait) {
        EXPECT_GE(ink.width(), sheetPixels(mm.width() - 2 * LeastMargin) - 2);
        EXPECT_LE(std::abs(ink.left() + ink.right() + 1 - page.width()), 2);
    }

    // The line once, at the bottom of the ink: under the grid, which is as
    // high as it is wide; the grid's digits are words of their own.
    const QString words = runTool("pdftotext", { "-bbox", pdf, "-" });
    const QRegularExpression word(
        R"re(<word xMin="([\d.]+)" yMin="([\d.]+)"[^>]*>([^<]*)</word>)re");
    QStringList found;
    for (const QRegularExpressionMatch &m : word.globalMatch(words)) {
        if (m.captured(3).size() < 2)
            continue;
        found << m.captured(3);
        const double top = m.captured(2).toDouble() / 72 * SheetDpi;
        EXPECT_GT(top, ink.top() + std::min(ink.width(), ink.height()) * 0.9);
    }
    EXPECT_EQ(found, QStringList { QString::fromStdString(SheetLine) });
}

INSTANTIATE_TEST_SUITE_P(Pages, PaperSheet,
    ::testing::Values(Sheet { QPageSize::A4, QPageLayout::Portrait, 3.175 },
        Sheet { QPageSize::A4, QPageLayout::Landscape, 0 },
        Sheet { QPageSize::Letter, QPageLayout::Portrait, 10 }));

// A dealt puzzle's level goes on a line of its own, under the puzzle's line.
TEST(PaperCaption, GoesUnderThePuzzlesLine)
{
    TempDir dir;
    setSheetPuzzle();
    const QString pdf = QString::fromStdString(dir.file("caption.pdf"));
    QPrinter printer(QPrinter::HighResolution);
    printer.setOutputFormat(QPrinter::PdfFormat);
    printer.setOutputFileName(pdf);
    printBoard(printer, Board, QStringLiteral("Level: Hard"));
    Board = TBoard {};
    const QString text = runTool("pdftotext", { "-layout", pdf, "-" });
    const qsizetype line = text.indexOf(QString::fromStdString(SheetLine));
    ASSERT_GE(line, 0) << text.toStdString();
    EXPECT_GT(text.indexOf(QStringLiteral("Level: Hard")), line) << text.toStdString();
}

int count(const std::string &text, const std::string &part)
{
    int n = 0;
    for (size_t at = text.find(part); at != std::string::npos; at = text.find(part, at + 1))
        ++n;
    return n;
}

TEST(PaperPicture, AnSvgIsSmallTitledInAKnownFontWithoutARectanglePerMark)
{
    TempDir dir;
    setSheetPuzzle();
    ComputeCandidates(); // every empty cell's marks on: 78 cells of them
    const QString name = QString::fromStdString(dir.file("board.svg"));
    saveBoardPicture(name, Board, 1);
    Board = TBoard {};
    const std::string svg = readBytes(name.toStdString());
    EXPECT_LT(svg.size(), 60'000u); // a rectangle behind each mark made 499 KB
    EXPECT_NE(svg.find("<title>sudoku-aid</title>"), std::string::npos);
    EXPECT_LT(count(svg, "<rect"), BoardSize * BoardSize);
    const QRegularExpression family(R"re(font-family="([^"]*)")re");
    const QStringList known = QFontDatabase::families();
    int families = 0;
    for (const QRegularExpressionMatch &m : family.globalMatch(QString::fromStdString(svg))) {
        ++families;
        EXPECT_TRUE(known.contains(m.captured(1))) << m.captured(1).toStdString();
    }
    EXPECT_GT(families, 0);
}

} // namespace
