// Puzzles in and out as text, through the clipboard.
#include "board_clipboard.h"

#include <QClipboard>
#include <QCoreApplication>
#include <QGuiApplication>
#include <QMimeData>

#include <stdexcept>

namespace {

// The board file's own text, for a paste into a window of this program.
const QString BoardMimeType = QStringLiteral("application/x-sudoku-aid-board");

// A paste larger than any puzzle text is refused before it is read.
constexpr qsizetype MaxPasteBytes = 1 << 20;

[[noreturn]] void refuse(const char *message)
{
    throw std::runtime_error(QCoreApplication::translate("TForm1", message).toStdString());
}

} // namespace

void putOnClipboard(const CopiedBoard &copied)
{
    auto *data = new QMimeData;
    data->setText(QString::fromStdString(copied.text));
    data->setData(BoardMimeType, QByteArray::fromStdString(copied.boardFile));
    QGuiApplication::clipboard()->setMimeData(data);
}

std::string clipboardPuzzleText()
{
    const QMimeData *data = QGuiApplication::clipboard()->mimeData();
    QByteArray text;
    if (data && data->hasFormat(BoardMimeType))
        text = data->data(BoardMimeType);
    else if (data && data->hasText())
        text = data->text().toUtf8();
    if (text.isEmpty())
        refuse(QT_TRANSLATE_NOOP("TForm1", "The clipboard holds no text to paste as a puzzle"));
    if (text.size() > MaxPasteBytes)
        refuse(QT_TRANSLATE_NOOP("TForm1", "The clipboard holds too much text to be a puzzle"));
    return text.toStdString();
}
