#include "puzzle_from_picture.h"

#include "grey_image.h"
#include "message_box.h"
#include "puzzle_picture.h"

#include <QCoreApplication>
#include <QCursor>
#include <QGuiApplication>

#include <stdexcept>

namespace {

// The reading takes a moment on a large picture, on the window's own thread.
class BusyCursor
{
public:
    BusyCursor() { QGuiApplication::setOverrideCursor(QCursor(Qt::WaitCursor)); }
    ~BusyCursor() { QGuiApplication::restoreOverrideCursor(); }
    BusyCursor(const BusyCursor &) = delete;
    BusyCursor &operator=(const BusyCursor &) = delete;
};

std::optional<picture::PuzzleReading> readPicture(const QImage &picture)
{
    const BusyCursor busy;
    return picture::readPuzzle(greyImageOf(picture));
}

// The 81 digits row by row, '.' for an empty cell: the text a paste reads.
std::string puzzleText(const picture::PuzzleReading &reading)
{
    solver::Grid grid {};
    for (int cell = 0; cell < solver::CellCount; ++cell) {
        const int digit = reading.digits[std::size_t(cell)];
        grid[std::size_t(cell)] = std::uint8_t(digit >= 1 && digit <= BoardSize ? digit : 0);
    }
    return solver::textOf(grid);
}

} // namespace

QString unclearCellsText(const std::vector<int> &cells)
{
    // The engine's own patterns for a list, so that it reads as in a hint's sentence.
    QString list;
    for (std::size_t i = 0; i < cells.size(); ++i) {
        const QString name = QString::fromStdString(solver::cellName(cells[i]));
        const QString pattern = i + 1 == cells.size()
            ? QCoreApplication::translate("Step", "%1 and %2")
            : QStringLiteral("%1, %2");
        list = i == 0 ? name : pattern.arg(list, name);
    }
    return QCoreApplication::translate("TForm1", "Check %1 against the picture.").arg(list);
}

void placePicturePuzzle(QWidget *parent, Game &game, const QImage &picture, BoardChange named,
    const std::function<void(const Outcome &)> &show)
{
    const std::optional<picture::PuzzleReading> reading = readPicture(picture);
    if (!reading)
        throw std::runtime_error(
            QCoreApplication::translate("TForm1", "No Sudoku grid was found in the picture")
                .toStdString());
    Outcome outcome = game.paste(puzzleText(*reading));
    outcome.named = named;
    show(outcome);
    std::vector<int> unclear;
    for (int cell : reading->unclear)
        if (cell >= 0 && cell < solver::CellCount)
            unclear.push_back(cell);
    if (!unclear.empty())
        showMessage(parent, QMessageBox::Warning, unclearCellsText(unclear));
}
