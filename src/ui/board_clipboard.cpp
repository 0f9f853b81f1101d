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

// Another window's board file before plain text; empty when the clipboard holds neither.
QByteArray textToPaste(const QMimeData *data)
{
    if (data && data->hasFormat(BoardMimeType))
        return data->data(BoardMimeType);
    if (data && data->hasText())
        return data->text().toUtf8();
    return {};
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
    const QByteArray text = textToPaste(QGuiApplication::clipboard()->mimeData());
    if (text.isEmpty())
        refuse(QT_TRANSLATE_NOOP("TForm1", "The clipboard holds no text to paste as a puzzle"));
    if (text.size() > MaxPasteBytes)
        refuse(QT_TRANSLATE_NOOP("TForm1", "The clipboard holds too much text to be a puzzle"));
    return text.toStdString();
}

std::optional<QImage> clipboardPicture()
{
    const QMimeData *data = QGuiApplication::clipboard()->mimeData();
    if (!data || !textToPaste(data).isEmpty() || !data->hasImage())
        return std::nullopt;
    QImage picture = qvariant_cast<QImage>(data->imageData());
    if (picture.isNull())
        return std::nullopt;
    return picture;
}
