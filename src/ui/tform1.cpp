#include "tform1.h"

#include "accessibility/board_accessibility.h"
#include "accessibility/control_descriptions.h"
#include "accessibility/form_accessible.h"
#include "board_clipboard.h"
#include "board_file.h"
#include "command_table.h"
#include "conflicts.h"
#include "drawing/board_geometry.h"
#include "drawing/board_paper.h"
#include "drawing/hit_test.h"
#include "drawing/step_links.h"
#include "every_step_window.h"
#include "help.h"
#include "hint_box.h"
#include "message_box.h"
#include "path_window.h"
#include "picture_source.h"
#include "practise_dealer.h"
#include "puzzle_aid.h"
#include "puzzle_dealer.h"
#include "puzzle_from_picture.h"
#include "window_menu.h"
#include "window_style.h"

#include <QApplication>
#include <QContextMenuEvent>
#include <QDropEvent>
#include <QFile>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMenu>
#include <QPainter>
#include <QPushButton>
#include <QTimer>
#include <QToolTip>
#include <QtMath>

#include <utility>

namespace {

std::string localFileName(const QString &name)
{
    return QFile::encodeName(name).toStdString();
}

QLineEdit *addEdit(QWidget *form, const char *name, int left, int top)
{
    auto *edit = new QLineEdit(QLatin1String(name), form);
    edit->setObjectName(QLatin1String(name));
    edit->setGeometry(left, top, 73, 21);
    return edit;
}

constexpr Qt::KeyboardModifiers ColourPressModifiers = Qt::ControlModifier | Qt::AltModifier;

bool inEditBox()
{
    return qobject_cast<QLineEdit *>(QApplication::focusWidget()) != nullptr;
}

} // namespace

TForm1::TForm1(std::unique_ptr<FileDialog> openDialog, std::unique_ptr<FileDialog> saveDialog,
    std::unique_ptr<FileDialog> pictureDialog)
    : OpenDialog1(std::move(openDialog))
    , SaveDialog1(std::move(saveDialog))
    , pictureDialog_(std::move(pictureDialog))
    // The factory first: it makes the window's accessible view, board included.
    , accessibility_((installFormAccessibleFactory(), new BoardAccessibility(this, game_)))
    , dealer_(new PuzzleDealer(this,
          [this](const solver::Grid &puzzle, solver::Level level) {
              unsetCursor();
              showOutcome(game_.deal(puzzle, level));
          }))
    , practiseDealer_(new PractiseDealer(this,
          [this](solver::Technique technique,
              const std::optional<solver::PractisePosition> &position) {
              guarded([&] { practiseFound(technique, position); });
          }))
    , picture_(devicePixelRatioF())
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
    setAcceptDrops(true);

    const auto addButton = [this](const char *name, const QString &caption, int left, int top,
                               void (TForm1::*handler)(), const QString &toolTip) {
        auto *button = new QPushButton(caption, this);
        button->setObjectName(QLatin1String(name));
        button->setGeometry(left, top, 75, 25);
        button->setToolTip(toolTip);
        button->installEventFilter(this);
        connect(button, &QPushButton::clicked, this,
            [this, handler] { guarded([this, handler] { (this->*handler)(); }); });
    };
    // Created in tab order.
    addButton("Button1", QStringLiteral("Kresli"), 592, 24, &TForm1::Button1Click,
        tr("Kresli: draw the board"));
    addButton("Button2", QStringLiteral("Clear"), 592, 64, &TForm1::Button2Click,
        tr("Clear: empty every cell and clear every pencil mark"));
    Edit1 = addEdit(this, "Edit1", 592, 480);
    addButton("Button3", QStringLiteral("SAVE"), 592, 400, &TForm1::Button3Click,
        tr("SAVE: write the board, pencil marks included, to a file"));
    addButton("Button4", QStringLiteral("LOAD"), 592, 440, &TForm1::Button4Click,
        tr("LOAD: read a board from a file"));
    addButton("Button5", QStringLiteral("Moznosti"), 592, 104, &TForm1::Button5Click,
        tr("Moznosti: mark in every cell the digits still possible"));
    addButton("Button6", QStringLiteral("Kontrola"), 592, 144, &TForm1::Button6Click,
        tr("Kontrola: count the digits repeated in a column, row or box"));
    Edit2 = addEdit(this, "Edit2", 592, 184);
    describeControls(this);
}

// The window of every step goes first, while what it shows its steps on is whole.
TForm1::~TForm1()
{
    delete everyStep_;
}

void TForm1::Button1Click()
{
    DrawBoard();
}

void TForm1::Button2Click()
{
    showOutcome(game_.clear());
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
    try {
        showOutcome(game_.load(localFileName(*name)));
    } catch (const std::exception &) {
        // Neither a board file nor a puzzle's text: perhaps a picture of a
        // puzzle. If not, the file's own error stands.
        const std::optional<QImage> picture = pictureInFile(*name);
        if (!picture)
            throw;
        placePicture(*picture, BoardChange::Loaded);
    }
}

void TForm1::Button5Click()
{
    showOutcome(game_.computeCandidates());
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
    const Press press = Button == Qt::LeftButton ? Press::Left
        : Button == Qt::RightButton              ? Press::Right
                                                 : Press::Middle;
    showOutcome(game_.press(press, hit->Col, hit->Row, hit->Digit));
}

// A left or right press with Ctrl and Alt held paints what it lands on; it echoes nothing.
void TForm1::colourPress(Qt::MouseButton button, int x, int y)
{
    if (const std::optional<THit> hit = HitTest(x, y))
        showOutcome(game_.colourPress(
            button == Qt::LeftButton ? Press::Left : Press::Right, hit->Col, hit->Row, hit->Digit));
}

void TForm1::mousePressEvent(QMouseEvent *event)
{
    const Qt::MouseButton button = event->button();
    if (button != Qt::LeftButton && button != Qt::RightButton && button != Qt::MiddleButton)
        return;
    const QPointF at = event->position();
    if (event->modifiers().testFlags(ColourPressModifiers) && button != Qt::MiddleButton) {
        guarded([&] { colourPress(button, qFloor(at.x()), qFloor(at.y())); });
        return;
    }
    guarded([&] { FormMouseDown(button, qFloor(at.x()), qFloor(at.y())); });
}

void TForm1::mouseDoubleClickEvent(QMouseEvent *event)
{
    // The second press of a double click arrives as a double-click event.
    mousePressEvent(event);
}

void TForm1::keyPressEvent(QKeyEvent *event)
{
    const KeyCommand command = keyCommand(event->key(), event->modifiers());
    // An edit box keeps every key it does not use for itself, but the one that leaves it.
    if (command.command == Command::None || (inEditBox() && command.command != Command::ToBoard)) {
        QWidget::keyPressEvent(event);
        return;
    }
    guarded([&] { runCommand(command.command, command.digit); });
}

bool TForm1::eventFilter(QObject *watched, QEvent *event)
{
    // A button would take the arrows to move the focus; the board's keys go to the board.
    if (event->type() == QEvent::KeyPress) {
        auto *key = static_cast<QKeyEvent *>(event);
        if (keyCommand(key->key(), key->modifiers()).command != Command::None) {
            setFocus(Qt::OtherFocusReason);
            keyPressEvent(key);
            return true;
        }
    }
    return QWidget::eventFilter(watched, event);
}

void TForm1::runCommand(Command command, int digit)
{
    switch (command) {
    case Command::Copy:
    case Command::CopyPencilMarks:
        return putOnClipboard(game_.copy(command == Command::CopyPencilMarks));
    case Command::Paste:
        if (const std::optional<QImage> picture = clipboardPicture())
            return placePicture(*picture, BoardChange::Pasted);
        return showOutcome(game_.paste(clipboardPuzzleText()));
    case Command::Check:
        return showOutcome(checkBoard(this, game_));
    case Command::Hint:
    case Command::Nudge: {
        const ShowOutcome show = [this](const Outcome &outcome) { showOutcome(outcome); };
        return showOutcome(
            command == Command::Hint ? showHint(this, game_, show) : showNudge(this, game_, show));
    }
    case Command::SolutionPath:
        return showSolutionPath();
    case Command::NewPuzzle:
        return newPuzzle(game_.level());
    case Command::EveryStep:
        return openEveryStep();
    case Command::Practise:
        return practise(digit);
    case Command::Help:
        return showHelp(this);
    case Command::Print: {
        const std::optional<solver::Level> level = game_.dealtLevel();
        return printBoardWithDialog(
            this, Board, level ? tr("Level: %1").arg(levelName(*level)) : QString());
    }
    case Command::ExportPicture:
        return exportPicture();
    case Command::ToBoard:
        // The way to the board without the mouse, Tab going round the controls only.
        setFocus(Qt::OtherFocusReason);
        return showOutcome(game_.moveCursor(game_.cursor().col, game_.cursor().row));
    case Command::Menu: {
        const CellPosition at = game_.cursor();
        return showContextMenu(
            QPoint(at.col, at.row) * CellPixels + QPoint(1, 1) * (CellPixels / 2));
    }
    case Command::None:
    case Command::MoveLeft:
    case Command::MoveRight:
    case Command::MoveUp:
    case Command::MoveDown:
    case Command::RowStart:
    case Command::RowEnd:
    case Command::FirstCell:
    case Command::LastCell:
    case Command::Place:
    case Command::Mark:
    case Command::Empty:
    case Command::Undo:
    case Command::Redo:
    case Command::Highlight:
    case Command::HighlightOff:
    case Command::StrikeFromPeers:
    case Command::Colour:
    case Command::ClearColour:
    case Command::ClearAllColours:
        return showOutcome(game_.run(command, digit));
    case Command::ColourMark:
    case Command::ColourMarkOpposite:
        showOutcome(game_.run(command, digit));
        return accessibility_->say(tr("Colour a pencil mark: press its digit"));
    }
}

void TForm1::showOutcome(const Outcome &outcome)
{
    if (outcome.echo)
        Edit1->setText(QString::fromStdString(*outcome.echo));
    if (outcome.wholeBoard || (outcome.showBoard && !picture_.allDrawn()))
        DrawBoard();
    else
        for (const CellPosition &cell : outcome.redraw)
            DrawCell(cell.col, cell.row, SubCellSize);
    accessibility_->cellsChanged(outcome.changed);
    if (outcome.named)
        accessibility_->announce(*outcome.named);
    if (outcome.cursorMoved)
        accessibility_->cursorMoved();
    if (contextMenu_)
        updateContextMenu(contextMenu_, game_);
    if (everyStep_ && !outcome.changed.empty())
        everyStep_->boardChanged();
    if (pathWindow_)
        pathWindow_->boardMayHaveChanged();
    // A step's links cross cells that did not change: the whole board is painted again.
    const bool links = !game_.shownLinks().empty();
    if (links || linksShown_)
        update(QRect(0, 0, BoardImagePixels, BoardImagePixels));
    linksShown_ = links;
    HintBox::followBoard(this, outcome);
    // A tooltip goes when the mouse button is let go: a press's waits for that.
    if (outcome.givenKept && QGuiApplication::mouseButtons() != Qt::NoButton)
        givenToExplain_ = outcome.givenKept;
    else if (outcome.givenKept)
        sayGivenStands(*outcome.givenKept);
}

void TForm1::mouseReleaseEvent(QMouseEvent *event)
{
    if (const std::optional<CellPosition> given = std::exchange(givenToExplain_, std::nullopt))
        sayGivenStands(*given);
    QWidget::mouseReleaseEvent(event);
}

// Over the board, at the given's cell, so that nothing in the window moves.
void TForm1::sayGivenStands(CellPosition cell)
{
    const QString why = tr("This digit is given by the puzzle and cannot be changed.");
    const QRect square(QPoint(cell.col, cell.row) * CellPixels, QSize(CellPixels, CellPixels));
    QToolTip::showText(mapToGlobal(square.center()), why, this, square);
    accessibility_->say(why);
}

void TForm1::newPuzzle(solver::Level level)
{
    game_.setLevel(level);
    if (dealer_->deal(level))
        setCursor(Qt::BusyCursor);
}

void TForm1::openEveryStep()
{
    if (!everyStep_)
        everyStep_ = new EveryStepWindow(
            this, game_, [this](const Outcome &outcome) { showOutcome(outcome); });
    everyStep_->open();
}

void TForm1::practise(int technique)
{
    if (technique == 0) {
        auto *menu = makePractiseMenu(
            this, [this](Command command, int row) { guarded([&] { runCommand(command, row); }); });
        menu->setAttribute(Qt::WA_DeleteOnClose);
        const CellPosition at = game_.cursor();
        menu->popup(mapToGlobal(QPoint(at.col, at.row) * CellPixels));
        return;
    }
    if (practiseDealer_->deal(solver::Technique(technique - 1)))
        setCursor(Qt::BusyCursor);
}

void TForm1::practiseFound(
    solver::Technique technique, const std::optional<solver::PractisePosition> &position)
{
    unsetCursor();
    if (position) {
        showOutcome(game_.dealAt(position->puzzle, position->digits, position->marks));
        return;
    }
    const auto seconds
        = int(std::chrono::duration_cast<std::chrono::seconds>(PractiseDealer::Wait).count());
    showMessage(this, QMessageBox::Information,
        tr("No puzzle that needs %1 was found within %n seconds.", nullptr, seconds)
            .arg(QString::fromStdString(solver::techniqueNameInSentence(technique))));
}

void TForm1::showSolutionPath()
{
    if (!pathWindow_)
        pathWindow_ = new PathWindow(this, game_,
            [this](const Outcome &outcome) { guarded([&] { showOutcome(outcome); }); });
    pathWindow_->open();
}

void TForm1::exportPicture()
{
    if (const std::optional<QString> name = pictureDialog_->execute(this))
        saveBoardPicture(*name, Board, devicePixelRatioF());
}

void TForm1::placePicture(const QImage &picture, BoardChange named)
{
    placePicturePuzzle(
        this, game_, picture, named, [this](const Outcome &outcome) { showOutcome(outcome); });
}

void TForm1::dragEnterEvent(QDragEnterEvent *event)
{
    if (carriesPicture(*event->mimeData()))
        event->acceptProposedAction();
}

void TForm1::dropEvent(QDropEvent *event)
{
    std::optional<QImage> dropped = droppedPicture(*event->mimeData());
    if (!dropped)
        return;
    event->acceptProposedAction();
    // Read once the drop is over: the program that dragged waits for its end, not for a box.
    QTimer::singleShot(0, this, [this, picture = std::move(*dropped)] {
        guarded([&] { placePicture(picture, BoardChange::Loaded); });
    });
}

void TForm1::showContextMenu(QPoint at)
{
    if (!contextMenu_)
        contextMenu_ = makeContextMenu(
            this,
            [this](Command command, int digit) { guarded([&] { runCommand(command, digit); }); },
            [this](solver::Level level) { guarded([&] { newPuzzle(level); }); });
    updateContextMenu(contextMenu_, game_);
    contextMenu_->popup(mapToGlobal(at));
}

void TForm1::contextMenuEvent(QContextMenuEvent *event)
{
    if (event->reason() == QContextMenuEvent::Mouse) {
        // A right press on the board places a digit, and one made while the
        // window holds the mouse for the left button belongs to that press.
        const bool onBoard = QRect(0, 0, BoardPixels, BoardPixels).contains(event->pos());
        if (onBoard || !rect().contains(event->pos())
            || QGuiApplication::mouseButtons().testFlag(Qt::LeftButton))
            return;
    }
    const CellPosition cursor = game_.cursor();
    showContextMenu(event->reason() == QContextMenuEvent::Mouse
            ? event->pos()
            : QPoint(cursor.col, cursor.row) * CellPixels);
}

void TForm1::DrawCell(int Col, int Row, int Size)
{
    // Everything the game decides about the cell's look, decided here once.
    const CellLook look { .cell = game_.shownCell(Col, Row),
        .given = game_.givenAt(Col, Row),
        .cursorHere = game_.cursorShown() && game_.cursor() == CellPosition { Col, Row },
        .tint = game_.tintAt(Col, Row),
        .step = game_.stepLookAt(Col, Row),
        .colours = game_.coloursAt(Col, Row) };
    update(picture_.draw(Col, Row, Size, look));
}

void TForm1::DrawBoard()
{
    for (int col = 0; col < BoardSize; ++col)
        for (int row = 0; row < BoardSize; ++row)
            DrawCell(col, row, SubCellSize);
}

void TForm1::renewBoardImage()
{
    for (const CellPosition &cell : picture_.renew(devicePixelRatioF()))
        DrawCell(cell.col, cell.row, SubCellSize);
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
    if (picture_.image().devicePixelRatio() != devicePixelRatioF())
        renewBoardImage();
    QPainter(this).drawImage(0, 0, shownBoardImage());
}

QImage TForm1::shownBoardImage() const
{
    const std::vector<StepLink> links = game_.shownLinks();
    return links.empty() ? picture_.image() : withLinks(picture_.image(), links);
}
