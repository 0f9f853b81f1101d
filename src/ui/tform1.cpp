#include "tform1.h"

#include "board.h"
#include "board_file.h"
#include "board_geometry.h"
#include "candidates.h"
#include "conflicts.h"
#include "control_descriptions.h"
#include "device_scale.h"
#include "error_report.h"
#include "grid.h"
#include "hit_test.h"
#include "puzzle_file.h"
#include "window_style.h"

#include <QFile>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPainter>
#include <QPushButton>
#include <QThread>
#include <QtMath>

#include <exception>

namespace {

QImage blankBoardImage(qreal pixelRatio)
{
    // Whole device pixels out to the outer edge's last.
    const int side = DeviceScale(pixelRatio).band(BoardPixels, ThickEdgeWidth).end;
    QImage image(side, side, QImage::Format_RGB32);
    image.setDevicePixelRatio(pixelRatio);
    image.fill(buttonFaceColor());
    return image;
}

std::string localFileName(const QString &name)
{
    return QFile::encodeName(name).toStdString();
}

} // namespace

TForm1::TForm1(std::unique_ptr<FileDialog> openDialog, std::unique_ptr<FileDialog> saveDialog)
    : OpenDialog1(std::move(openDialog))
    , SaveDialog1(std::move(saveDialog))
    , accessibility_(new BoardAccessibility(this)) // first: it sets up the window's accessible view
    , boardImage_(blankBoardImage(devicePixelRatioF()))
{
    setObjectName(QStringLiteral("Form1"));
    setWindowTitle(QStringLiteral("Form1"));
    setFont(windowFont());
    followTheme();
    setAutoFillBackground(true);
    // The frame the window system adds is not known before the window is
    // shown; the outer size asked for, taken as the client size, holds the
    // board and every control whatever the frame.
    move(239, 158);
    resize(697, 580);

    // A press on the board takes the keys from an edit box; Tab still skips the board.
    setFocusPolicy(Qt::ClickFocus);

    // Created in tab order.
    addButton("Button1", QStringLiteral("Kresli"), 592, 24, &TForm1::Button1Click,
        tr("Kresli: draw the board"));
    addButton("Button2", QStringLiteral("Clear"), 592, 64, &TForm1::Button2Click,
        tr("Clear: empty every cell and clear every pencil mark"));
    Edit1 = addEdit("Edit1", 592, 480);
    addButton("Button3", QStringLiteral("SAVE"), 592, 400, &TForm1::Button3Click,
        tr("SAVE: write the board, pencil marks included, to a file"));
    addButton("Button4", QStringLiteral("LOAD"), 592, 440, &TForm1::Button4Click,
        tr("LOAD: read a board from a file"));
    addButton("Button5", QStringLiteral("Moznosti"), 592, 104, &TForm1::Button5Click,
        tr("Moznosti: mark in every cell the digits still possible"));
    addButton("Button6", QStringLiteral("Kontrola"), 592, 144, &TForm1::Button6Click,
        tr("Kontrola: count the digits repeated in a column, row or box"));
    Edit2 = addEdit("Edit2", 592, 184);
    describeControls(this);
}

TForm1::~TForm1()
{
    if (generator_)
        generator_->wait(); // its puzzle, posted to this window, goes with it
}

void TForm1::addButton(const char *name, const QString &caption, int left, int top,
    void (TForm1::*handler)(), const QString &toolTip)
{
    auto *button = new QPushButton(caption, this);
    button->setObjectName(QLatin1String(name));
    button->setGeometry(left, top, 75, 25);
    button->setToolTip(toolTip);
    connect(button, &QPushButton::clicked, this,
        [this, handler] { guarded([this, handler] { (this->*handler)(); }); });
}

QLineEdit *TForm1::addEdit(const char *name, int left, int top)
{
    auto *edit = new QLineEdit(QLatin1String(name), this);
    edit->setObjectName(QLatin1String(name));
    edit->setGeometry(left, top, 73, 21);
    return edit;
}

void TForm1::Button1Click()
{
    DrawBoard();
}

void TForm1::Button2Click()
{
    changeBoard(ClearBoard);
    accessibility_->announce(BoardChange::Cleared);
    DrawBoard();
}

void TForm1::Button3Click()
{
    if (const std::optional<QString> name = SaveDialog1->execute(this))
        SaveBoard(localFileName(*name));
}

void TForm1::Button4Click()
{
    const std::optional<QString> name = OpenDialog1->execute(this);
    if (!name)
        return;
    const std::string fileName = localFileName(*name);
    try {
        changeBoard([&] { LoadBoard(fileName); });
    } catch (const std::exception &) {
        // Not a board file: perhaps a puzzle as text. If not, the file's own error stands.
        const std::optional<TBoard> puzzle = readPuzzleFile(fileName);
        if (!puzzle)
            throw;
        changeBoard([&] { Board = *puzzle; });
        givens_ = solver::gridOf(*puzzle);
    }
    accessibility_->announce(BoardChange::Loaded);
    DrawBoard();
}

void TForm1::Button5Click()
{
    changeBoard(ComputeCandidates);
    accessibility_->announce(BoardChange::PencilMarksFilled);
    DrawBoard();
}

void TForm1::Button6Click()
{
    Edit2->setText(QString::number(CountConflicts()));
}

void TForm1::FormMouseDown(Qt::MouseButton Button, int X, int Y)
{
    const std::optional<THit> hit = HitTest(X, Y);
    if (!hit)
        return; // off the board: there is no cell to edit
    pressSquare(Button, hit->Col, hit->Row, hit->Digit);
}

void TForm1::pressSquare(Qt::MouseButton button, int col, int row, int digit)
{
    QString echo = QStringLiteral("%1 %2 %3 ").arg(col).arg(row).arg(digit);
    if (button == Qt::LeftButton) {
        echo += QLatin1Char('L');
        Edit1->setText(echo);
        changeBoard([&] { ToggleCandidate(col, row, std::uint16_t(digit)); });
    } else if (button == Qt::RightButton) {
        echo += QLatin1Char('R');
        Edit1->setText(echo);
        changeBoard([&] { SetCellValue(col, row, std::uint16_t(digit)); });
    } else {
        Edit1->setText(echo);
    }
    DrawCell(col, row, SubCellSize);
}

void TForm1::mousePressEvent(QMouseEvent *event)
{
    const Qt::MouseButton button = event->button();
    if (button != Qt::LeftButton && button != Qt::RightButton && button != Qt::MiddleButton)
        return;
    const QPointF at = event->position();
    guarded([&] { FormMouseDown(button, qFloor(at.x()), qFloor(at.y())); });
}

void TForm1::mouseDoubleClickEvent(QMouseEvent *event)
{
    // The second press of a double click arrives as a double-click event.
    mousePressEvent(event);
}

void TForm1::renewBoardImage()
{
    boardImage_ = blankBoardImage(devicePixelRatioF());
    for (int col = 0; col < BoardSize; ++col)
        for (int row = 0; row < BoardSize; ++row)
            if (drawnCells_[std::size_t(col * BoardSize + row)])
                DrawCell(col, row, SubCellSize);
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
    if (boardImage_.devicePixelRatio() != devicePixelRatioF())
        renewBoardImage();
    QPainter(this).drawImage(0, 0, boardImage_);
}
