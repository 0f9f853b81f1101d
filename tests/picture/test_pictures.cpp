/*
 * Renders Sudoku pictures for the picture reader's tests. randomPuzzle makes seeded digits and
 * pencil marks. drawPicture paints them on a white page inside a margin, which may be filled with
 * lines of random words, and drawTextPage paints words only. Both pages then go through
 * photographed with the same style. Each random choice comes from an mt19937 seeded by the caller
 * or by a fixed number per text area, so the flat page depends only on seed and style, and
 * greyImageOf copies any QImage into the reader's GreyImage.
 */
#include "test_pictures.h"

#include "photo_effects.h"

#include <QFont>
#include <QPainter>

#include <random>

namespace test_pictures {

namespace {

    constexpr int Cells = 9;
    // randomPuzzle keeps drawing cells until exactly this many distinct cells hold a digit.
    constexpr int Givens = 30;

    const char *const Words[] = { "Sudoku", "puzzle", "the", "of", "rows", "and", "columns", "each",
        "digit", "once", "box", "solve", "today", "answer", "page", "weekly", "hard", "easy" };

    // Pixel size rather than point size, so text scales with cellPixels alone.
    QFont fontOf(const PictureStyle &style, int pixels)
    {
        QFont font(style.family);
        font.setPixelSize(pixels);
        font.setBold(style.bold);
        font.setHintingPreference(QFont::PreferFullHinting);
        return font;
    }

    // Thin lines between cells and thick ones around the boxes and the grid.
    void drawLines(QPainter &painter, QPoint origin, int cell)
    {
        // Widths grow with the cell but never fall below 1 and 2 pixels: a 40-pixel cell gives
        // 40/30 = 1 and 40/12 = 3.
        const int thin = std::max(1, cell / 30);
        const int thick = std::max(2, cell / 12);
        for (int i = 0; i <= Cells; ++i) {
            painter.setPen(
                QPen(Qt::black, i % 3 == 0 ? thick : thin, Qt::SolidLine, Qt::SquareCap));
            const int at = i * cell;
            painter.drawLine(origin + QPoint(at, 0), origin + QPoint(at, Cells * cell));
            painter.drawLine(origin + QPoint(0, at), origin + QPoint(Cells * cell, at));
        }
    }

    // Each mark in its ninth of the cell, 1 2 3 / 4 5 6 / 7 8 9 from the top left.
    void drawMarks(QPainter &painter, QRect cell, std::uint16_t marks, const PictureStyle &style)
    {
        // Integer thirds: a 40-pixel cell gives 13-pixel squares, leaving one pixel column and row
        // unused.
        const int third = cell.width() / 3;
        painter.setFont(fontOf(style, std::max(6, cell.width() * 2 / 9)));
        painter.setPen(QColor(60, 60, 60));
        for (int digit = 1; digit <= 9; ++digit)
            if (marks & (1u << digit)) {
                // Column (d-1)%3, row (d-1)/3: digit 5 lands in column 1, row 1, the middle
                // square.
                const QRect square(cell.left() + third * ((digit - 1) % 3),
                    cell.top() + third * ((digit - 1) / 3), third, third);
                painter.drawText(square, Qt::AlignCenter, QString::number(digit));
            }
    }

    void drawGrid(
        QPainter &painter, QPoint origin, const DrawnPuzzle &puzzle, const PictureStyle &style)
    {
        const int cell = style.cellPixels;
        const QFont digitFont = fontOf(style, cell * 7 / 10);
        // Cell i sits at column i % 9 and row i / 9, the row-by-row order of DrawnPuzzle's arrays.
        for (int i = 0; i < Cells * Cells; ++i) {
            const QRect box(
                origin.x() + (i % Cells) * cell, origin.y() + (i / Cells) * cell, cell, cell);
            // A cell with a digit shows only the digit; any marks stored for it are not drawn.
            if (puzzle.digits[i] != 0) {
                painter.setFont(digitFont);
                painter.setPen(Qt::black);
                painter.drawText(box, Qt::AlignCenter, QString::number(puzzle.digits[i]));
            } else {
                drawMarks(painter, box, puzzle.marks[i], style);
            }
        }
        drawLines(painter, origin, cell);
    }

    // Lines of words from the top of `area` down, in the style's font.
    void drawText(QPainter &painter, QRect area, const PictureStyle &style, unsigned seed)
    {
        std::mt19937 random(seed);
        const int size = std::max(9, style.cellPixels / 3);
        painter.setFont(fontOf(style, size));
        painter.setPen(Qt::black);
        // Baselines start one text size below the top and step 1.5 sizes apart.
        for (int y = area.top() + size; y < area.bottom(); y += size * 3 / 2) {
            QString line;
            // Words are added until the line reaches within four text sizes of the width; the last
            // word may carry it past that.
            while (painter.fontMetrics().horizontalAdvance(line) < area.width() - 4 * size)
                line += QString(Words[random() % std::size(Words)]) + ' ';
            painter.drawText(area.left(), y, line);
        }
    }

    QImage blankPage(int width, int height)
    {
        QImage page(width, height, QImage::Format_RGB32);
        page.fill(Qt::white);
        return page;
    }

} // namespace

DrawnPuzzle randomPuzzle(unsigned seed)
{
    std::mt19937 random(seed);
    DrawnPuzzle puzzle;
    // Occupied cells are simply drawn again, so placed counts distinct cells; values are random 1
    // to 9 and no Sudoku rule is checked.
    for (int placed = 0; placed < Givens;) {
        const int cell = int(random() % 81);
        if (puzzle.digits[cell] == 0) {
            puzzle.digits[cell] = int(random() % 9) + 1;
            ++placed;
        }
    }
    for (int cell = 0; cell < 81; ++cell)
        if (puzzle.digits[cell] == 0 && random() % 2 == 0)
            puzzle.marks[cell] = std::uint16_t(random() & 0x3fe);
    return puzzle;
}

QImage drawPicture(const DrawnPuzzle &puzzle, const PictureStyle &style)
{
    const int side = Cells * style.cellPixels;
    // On a page the margin is half the grid, room for text all round; otherwise a tenth, at least
    // 12: a 360-pixel grid gives 180 or 36.
    const int margin = style.onPage ? side / 2 : std::max(12, side / 10);
    QImage page = blankPage(side + 2 * margin, side + 2 * margin);
    {
        QPainter painter(&page);
        painter.setRenderHint(QPainter::TextAntialiasing);
        if (style.onPage) {
            // Four areas above, below, left and right of the grid, kept 8 or 12 pixels clear of
            // it, each with its own seed.
            drawText(painter, QRect(margin / 4, 0, page.width(), margin - 8), style, 1);
            drawText(painter, QRect(margin / 4, margin + side + 8, page.width(), margin), style, 2);
            drawText(painter, QRect(0, margin, margin - 12, side), style, 3);
            drawText(painter, QRect(margin + side + 12, margin, margin, side), style, 4);
        }
        drawGrid(painter, QPoint(margin, margin), puzzle, style);
    }
    // The painter is destroyed at the closing brace, ending painting before the page is passed on.
    return photographed(page, style);
}

QImage drawTextPage(const PictureStyle &style)
{
    const int side = Cells * style.cellPixels * 2;
    QImage page = blankPage(side, side);
    {
        QPainter painter(&page);
        drawText(painter, page.rect(), style, 5);
    }
    return photographed(page, style);
}

picture::GreyImage greyImageOf(const QImage &image)
{
    // Grayscale8 gives one byte per pixel; rows are copied width bytes at a time because scan
    // lines can be padded.
    const QImage grey = image.convertToFormat(QImage::Format_Grayscale8);
    picture::GreyImage out { grey.width(), grey.height(), {} };
    out.pixels.reserve(std::size_t(grey.width()) * grey.height());
    for (int y = 0; y < grey.height(); ++y)
        out.pixels.insert(
            out.pixels.end(), grey.constScanLine(y), grey.constScanLine(y) + grey.width());
    return out;
}

} // namespace test_pictures
