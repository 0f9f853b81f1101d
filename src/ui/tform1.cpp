/*
 * Builds the main window and carries out its buttons and commands. The constructor makes the file
 * dialogs, the accessible view of the board, the two dealers that work out puzzles in the
 * background, and the controls. Button clicks, key commands and menu entries reach their handlers
 * through guarded, so a thrown exception ends in the error report instead of passing into Qt. Each
 * command goes to game_, which returns an Outcome, and showOutcome is the one place that turns an
 * Outcome into drawing, edit-box text, screen-reader news and refreshes of the context menu and
 * side windows.
 */
#include "tform1.h"

#include "accessibility/board_accessibility.h"
#include "accessibility/control_descriptions.h"
#include "accessibility/form_accessible.h"
#include "board_clipboard.h"
#include "board_file.h"
#include "conflicts.h"
#include "drawing/board_geometry.h"
#include "drawing/board_paper.h"
#include "every_step_window.h"
#include "help.h"
#include "hint_box.h"
#include "message_box.h"
#include "path_window.h"
#include "picture_source.h"
#include "practise_dealer.h"
#include "puzzle_aid.h"
#include "puzzle_dealer.h"
#include "window_menu.h"
#include "window_style.h"

#include <QFile>
#include <QGuiApplication>
#include <QLineEdit>
#include <QPushButton>
#include <QTimer>
#include <QToolTip>

namespace {

// QFile::encodeName gives the name in the file system's local 8-bit encoding; it is returned as a
// std::string for the game's file routines.
std::string localFileName(const QString &name)
{
    return QFile::encodeName(name).toStdString();
}

// The box starts out showing its own name as text; the same name becomes its object name, and it
// is 73 by 21 pixels at the given spot.
QLineEdit *addEdit(QWidget *form, const char *name, int left, int top)
{
    auto *edit = new QLineEdit(QLatin1String(name), form);
    edit->setObjectName(QLatin1String(name));
    edit->setGeometry(left, top, 73, 21);
    return edit;
}

} // namespace

// Members are initialised in their order of declaration, so game_ already exists when
// BoardAccessibility is given it. The comma expression runs installFormAccessibleFactory before
// the accessible view is made.
TForm1::TForm1(std::unique_ptr<FileDialog> openDialog, std::unique_ptr<FileDialog> saveDialog,
    std::unique_ptr<FileDialog> pictureDialog)
    : OpenDialog1(std::move(openDialog))
    , SaveDialog1(std::move(saveDialog))
    , pictureDialog_(std::move(pictureDialog))
    // The factory first: it makes the window's accessible view, board included.
    , accessibility_((installFormAccessibleFactory(), new BoardAccessibility(this, game_)))
    , dealer_(new PuzzleDealer(this,
          [this](const solver::Grid &puzzle, solver::Level level) {
              // This clears the busy cursor that newPuzzle sets when a deal starts; the dealt
              // puzzle then goes to the game and is shown.
              unsetCursor();
              showOutcome(game_.deal(puzzle, level));
          }))
    , practiseDealer_(new PractiseDealer(this,
          [this](solver::Technique technique,
              const std::optional<solver::PractisePosition> &position) {
              // Through guarded, a failure while placing the practise position goes to the error
              // report rather than out through the dealer's callback.
              guarded([&] { practiseFound(technique, position); });
          }))
    , picture_(devicePixelRatioF())
{
    setObjectName(QStringLiteral("Form1"));
    setWindowTitle(QStringLiteral("Form1"));
    setFont(windowFont());
    followTheme();
    // Without this the Window colour that followTheme sets would not be painted behind the
    // controls.
    setAutoFillBackground(true);
    // The frame the window system adds is not known before the window is
    // shown; the outer size asked for, taken as the client size, holds the
    // board and every control whatever the frame.
    move(239, 158);
    resize(697, 580);

    // A press on the board takes the keys from an edit box; Tab still skips the board.
    setFocusPolicy(Qt::ClickFocus);
    // Lets dragEnterEvent and dropEvent receive a picture dragged onto the window.
    setAcceptDrops(true);

    // Each button is 75 by 25 pixels. Its click calls the member handler through guarded, and the
    // window filters its events so the board's keys still work while the button has the focus.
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
    // Edit1 shows an Outcome's echo, written by showOutcome.
    Edit1 = addEdit(this, "Edit1", 592, 480);
    addButton("Button3", QStringLiteral("SAVE"), 592, 400, &TForm1::Button3Click,
        tr("SAVE: write the board, pencil marks included, to a file"));
    addButton("Button4", QStringLiteral("LOAD"), 592, 440, &TForm1::Button4Click,
        tr("LOAD: read a board from a file"));
    addButton("Button5", QStringLiteral("Moznosti"), 592, 104, &TForm1::Button5Click,
        tr("Moznosti: mark in every cell the digits still possible"));
    addButton("Button6", QStringLiteral("Kontrola"), 592, 144, &TForm1::Button6Click,
        tr("Kontrola: count the digits repeated in a column, row or box"));
    // Edit2 shows the count that Kontrola writes.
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
    // A cancelled dialog gives no name, and nothing is written.
    if (const std::optional<QString> name = SaveDialog1->execute(this))
        SaveBoard(localFileName(*name));
}

void TForm1::Button4Click()
{
    const std::optional<QString> name = OpenDialog1->execute(this);
    if (!name)
        return;
    // If the load throws and the file holds no picture, the bare throw passes on the load's own
    // exception, which the button's guarded wrapper reports.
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
    // The number of repeated digits replaces whatever the box held.
    Edit2->setText(QString::number(CountConflicts()));
}

// Routes a command by kind: editing commands go straight to game_.run, while the rest open windows
// and menus or use the clipboard, printing and files. The digit is the digit typed for editing
// commands, and for Practise a technique's row + 1, or 0.
void TForm1::runCommand(Command command, int digit)
{
    switch (command) {
    case Command::Copy:
    case Command::CopyPencilMarks:
        return putOnClipboard(game_.copy(command == Command::CopyPencilMarks));
    case Command::Paste:
        // A picture on the clipboard is preferred to text; only when there is none is the
        // clipboard read as a puzzle's text.
        if (const std::optional<QImage> picture = clipboardPicture())
            return placePicture(*picture, BoardChange::Pasted);
        return showOutcome(game_.paste(clipboardPuzzleText()));
    case Command::Check:
        return showOutcome(checkBoard(this, game_));
    case Command::Hint:
    case Command::Nudge: {
        // The hint box keeps this callback, so outcomes it produces later are shown the same way.
        const ShowOutcome show = [this](const Outcome &outcome) { showOutcome(outcome); };
        return showOutcome(
            command == Command::Hint ? showHint(this, game_, show) : showNudge(this, game_, show));
    }
    case Command::SolutionPath:
        return showSolutionPath();
    case Command::NewPuzzle:
        // The new puzzle is of the level the game holds now.
        return newPuzzle(game_.level());
    case Command::EveryStep:
        return openEveryStep();
    case Command::Practise:
        return practise(digit);
    case Command::Help:
        return showHelp(this);
    case Command::Print: {
        // The printed caption names the level only when the game knows the level the puzzle was
        // dealt at; otherwise it is empty.
        const std::optional<solver::Level> level = game_.dealtLevel();
        return printBoardWithDialog(
            this, Board, level ? tr("Level: %1").arg(levelName(*level)) : QString());
    }
    case Command::ExportPicture:
        return exportPicture();
    case Command::ToBoard:
        // The way to the board without the mouse, Tab going round the controls only.
        setFocus(Qt::OtherFocusReason);
        // The cursor is asked to move to where it already is, and the outcome is shown like any
        // move's.
        return showOutcome(game_.moveCursor(game_.cursor().col, game_.cursor().row));
    case Command::Menu: {
        const CellPosition at = game_.cursor();
        // The menu opens at the centre of the cursor's cell: for column 2, row 3 and CellPixels 40
        // that is (100, 140).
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
        // After switching to colouring a mark, the screen reader is told which key comes next.
        showOutcome(game_.run(command, digit));
        return accessibility_->say(tr("Colour a pencil mark: press its digit"));
    }
}

void TForm1::showOutcome(const Outcome &outcome)
{
    if (outcome.echo)
        Edit1->setText(QString::fromStdString(*outcome.echo));
    // The whole board is drawn when the outcome asks for it, or when it must be shown and the
    // picture is not yet fully drawn; otherwise only the listed cells are drawn.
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
    // The every-step window is told only when some cell changed.
    if (everyStep_ && !outcome.changed.empty())
        everyStep_->boardChanged();
    if (pathWindow_)
        pathWindow_->boardMayHaveChanged();
    // A step's links cross cells that did not change: the whole board is painted again.
    const bool links = !game_.shownLinks().empty();
    // The board is repainted while links are shown and once more after they go, so links that
    // vanished are painted over.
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

// Over the board, at the given's cell, so that nothing in the window moves.
void TForm1::sayGivenStands(CellPosition cell)
{
    const QString why = tr("This digit is given by the puzzle and cannot be changed.");
    // The tooltip lives while the mouse stays in the cell's square: for cell (4, 2) and CellPixels
    // 40 the square is 40 by 40 at (160, 80), and its centre is where the text appears.
    const QRect square(QPoint(cell.col, cell.row) * CellPixels, QSize(CellPixels, CellPixels));
    QToolTip::showText(mapToGlobal(square.center()), why, this, square);
    accessibility_->say(why);
}

// The level is stored even if the dealer does not start; the busy cursor appears only when deal
// returns true, and the dealer's callback clears it.
void TForm1::newPuzzle(solver::Level level)
{
    game_.setLevel(level);
    if (dealer_->deal(level))
        setCursor(Qt::BusyCursor);
}

void TForm1::exportPicture()
{
    // The picture is saved at the window's pixel ratio.
    if (const std::optional<QString> name = pictureDialog_->execute(this))
        saveBoardPicture(*name, Board, devicePixelRatioF());
}
