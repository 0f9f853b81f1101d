// Puzzles in and out as text, through the clipboard.
#include "tform1.h"

#include "board_file.h"
#include "grid.h"
#include "puzzle_text.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QMimeData>

#include <stdexcept>

namespace {

// The board file's own text, for a paste into a window of this program.
const QString BoardMimeType = QStringLiteral("application/x-sudoku-aid-board");

// A paste larger than any puzzle text is refused before it is read.
constexpr qsizetype MaxPasteBytes = 1 << 20;

// The board file's text, else a puzzle's.
std::optional<TBoard> boardFileText(const QByteArray &text)
{
    try {
        return readBoardText(std::string_view(text.constData(), std::size_t(text.size())));
    } catch (const std::exception &) {
        return std::nullopt;
    }
}

TBoard puzzleText(const QByteArray &text)
{
    std::string error;
    if (const std::optional<TBoard> board
        = parsePuzzleText(std::string_view(text.constData(), std::size_t(text.size())), &error))
        return *board;
    throw std::runtime_error(error);
}

} // namespace

void TForm1::copyBoard(bool withPencilMarks)
{
    auto *data = new QMimeData;
    data->setText(QString::fromStdString(
        withPencilMarks ? formatPencilMarkGrid(Board) : formatPuzzleLine(Board)));
    data->setData(BoardMimeType, QByteArray::fromStdString(formatBoardFile(Board)));
    QGuiApplication::clipboard()->setMimeData(data);
}

void TForm1::pasteBoard()
{
    const QMimeData *data = QGuiApplication::clipboard()->mimeData();
    QByteArray text;
    if (data && data->hasFormat(BoardMimeType))
        text = data->data(BoardMimeType);
    else if (data && data->hasText())
        text = data->text().toUtf8();
    if (text.isEmpty())
        throw std::runtime_error(
            tr("The clipboard holds no text to paste as a puzzle").toStdString());
    if (text.size() > MaxPasteBytes)
        throw std::runtime_error(
            tr("The clipboard holds too much text to be a puzzle").toStdString());
    if (const std::optional<TBoard> board = boardFileText(text)) {
        replaceBoard(*board);
        accessibility_->announce(BoardChange::Pasted);
        return;
    }
    const TBoard puzzle = puzzleText(text);
    replaceBoard(puzzle);
    givens_ = solver::gridOf(puzzle);
    accessibility_->announce(BoardChange::Pasted);
}
