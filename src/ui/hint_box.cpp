/*
 * Tells a hint step as a non-modal message box beside the main form, and forwards the board's keys
 * to the form while the box has focus. openFor draws the step through the show callback, closing
 * any box already open, then builds and places the new one. finish runs on every close: it hides
 * the step and applies it only when Apply was clicked and the step was still shown. For a step
 * with several branches, two buttons and PageUp/PageDown cycle the branch drawn on the board.
 * placeFor picks a spot beside the frame or the board that stays on the screen.
 */
#include "hint_box.h"

#include "drawing/board_geometry.h"

#include <QApplication>
#include <QCoreApplication>
#include <QGridLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>
#include <QScreen>

namespace {

// One line of text per step line, each with the given indent; no lines give an empty string.
QString joined(const std::vector<solver::StepLine> &lines, const QString &indent = {})
{
    QStringList texts;
    for (const solver::StepLine &line : lines)
        texts << indent + QString::fromStdString(line.text);
    return texts.join(QLatin1Char('\n'));
}

// The inner proofs of the lines, each proof's own inside it indented.
QString innerProofs(const std::vector<solver::StepLine> &lines, const QString &indent = {})
{
    QStringList texts;
    for (const solver::StepLine &line : lines) {
        if (line.inner.empty())
            continue;
        // Depth first: a line's inner proof comes before the proofs nested in it, each level four
        // spaces deeper. For example, line A with inner B, whose inner is C, gives "B" and then "
        // C".
        texts << joined(line.inner, indent);
        const QString deeper = innerProofs(line.inner, indent + QStringLiteral("    "));
        if (!deeper.isEmpty())
            texts << deeper;
    }
    return texts.join(QLatin1Char('\n'));
}

// Keys the box keeps: its own moves and buttons; every other goes to the board.
bool keptByBox(const QKeyEvent &key)
{
    switch (key.key()) {
    case Qt::Key_Escape:
    case Qt::Key_Tab:
    case Qt::Key_Backtab:
    case Qt::Key_Return:
    case Qt::Key_Enter:
    case Qt::Key_Space:
        return true;
    default:
        // Alt+letter stays in the box for its mnemonics, such as &Apply and &Next branch; any
        // other letter combination goes on to the form.
        return key.modifiers() == Qt::AltModifier && key.key() >= Qt::Key_A
            && key.key() <= Qt::Key_Z;
    }
}

} // namespace

HintBox::HintBox(QWidget *form, Game &game, const solver::Step &step, const ShowOutcome &show)
    : QMessageBox(
        QMessageBox::Information, QCoreApplication::applicationName(), {}, QMessageBox::Close, form)
    , form_(form)
    , game_(game)
    , step_(step)
    , show_(show)
    , lines_(game.linesOf(step))
{
    setObjectName(QStringLiteral("hintBox"));
    // Together these make the box non-modal, so the main window stays usable while it is open.
    setModal(false);
    setWindowModality(Qt::NonModal);
    // Deleted on close: openFor creates it with new and keeps no pointer to it.
    setAttribute(Qt::WA_DeleteOnClose);
    setTextFormat(Qt::PlainText);
    setText(joined(lines_));
    const QString inner = innerProofs(lines_);
    if (!inner.isEmpty())
        setDetailedText(inner); // opened by its own button, "Show Details..."
    apply_ = addButton(QCoreApplication::translate("TForm1", "&Apply"), QMessageBox::AcceptRole);
    setEscapeButton(QMessageBox::Close);
    setAccessibleName(QCoreApplication::translate("TForm1", "Hint"));
    setAccessibleDescription(text());
    // Branch buttons appear only for more than one branch; otherwise branchLabel_ stays null, and
    // eventFilter tests it before it handles the Page keys.
    if (game_.branchCount() > 1)
        addBranchButtons();
    // finished fires on every way of closing, whether Apply, Close, Escape or a reject from
    // openFor or followBoard, so finish always runs.
    connect(this, &QDialog::finished, this, [this] { finish(); });
    installEventFilter(this);
    // The children are filtered too, because key presses reach the focused button and not the box;
    // this runs after addBranchButtons, so those buttons are covered.
    for (QWidget *child : findChildren<QWidget *>())
        child->installEventFilter(this);
}

void HintBox::openFor(QWidget *form, Game &game, const solver::Step &step, const ShowOutcome &show)
{
    // reject closes the old box through finish, which hides its step before the new step is shown.
    if (HintBox *open = openOn(form))
        open->reject();
    show(game.showStep(step));
    auto *box = new HintBox(form, game, step, show);
    box->show();
    box->placeBesideForm();
}

void HintBox::followBoard(QWidget *form, const Outcome &outcome)
{
    // An outcome that changes no cell leaves the box open.
    if (outcome.changed.empty())
        return;
    if (HintBox *open = openOn(form))
        open->reject();
}

HintBox *HintBox::openOn(QWidget *form)
{
    for (HintBox *box : form->findChildren<HintBox *>(Qt::FindDirectChildrenOnly))
        if (box->isVisible())
            return box;
    return nullptr;
}

void HintBox::addBranchButtons()
{
    auto *previous = new QPushButton(QCoreApplication::translate("TForm1", "&Previous branch"));
    auto *next = new QPushButton(QCoreApplication::translate("TForm1", "&Next branch"));
    branchLabel_ = new QLabel;
    for (QPushButton *button : { previous, next })
        button->setAutoDefault(false);
    connect(previous, &QPushButton::clicked, this, [this] { stepBranch(-1); });
    connect(next, &QPushButton::clicked, this, [this] { stepBranch(1); });
    // The new rows go below all of the box's own rows and span every column.
    auto *grid = static_cast<QGridLayout *>(layout());
    const int row = grid->rowCount();
    grid->addWidget(branchLabel_, row, 0, 1, grid->columnCount());
    auto *buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(previous);
    buttons->addWidget(next);
    grid->addLayout(buttons, row + 1, 0, 1, grid->columnCount());
    // A step of 0 draws the branch already shown and fills in the label.
    stepBranch(0);
}

// The branch being read, named for the eye and the screen reader, and drawn on the board.
void HintBox::stepBranch(int by)
{
    const int count = game_.branchCount();
    // Adding count keeps the sum non-negative when by is -1. For example, with count 3, shown
    // branch 0 and by -1: (0 - 1 + 3) % 3 = 2, the last branch.
    const int branch = (game_.shownBranch() + by + count) % count;
    show_(game_.showBranch(branch));
    QStringList told;
    for (const solver::StepLine &line : lines_)
        if (line.branch == branch)
            told << QString::fromStdString(line.text);
    branchLabel_->setText(QCoreApplication::translate("TForm1", "Branch %1 of %2 on the board")
                              .arg(branch + 1)
                              .arg(count));
    // The accessible description holds only that branch's lines, so a screen reader reads what is
    // drawn.
    branchLabel_->setAccessibleDescription(told.join(QLatin1Char('\n')));
}

bool HintBox::eventFilter(QObject *watched, QEvent *event)
{
    if (event->type() != QEvent::KeyPress)
        return QMessageBox::eventFilter(watched, event);
    auto *key = static_cast<QKeyEvent *>(event);
    if (branchLabel_ && (key->key() == Qt::Key_PageDown || key->key() == Qt::Key_PageUp)) {
        stepBranch(key->key() == Qt::Key_PageDown ? 1 : -1);
        return true;
    }
    if (keptByBox(*key))
        return QMessageBox::eventFilter(watched, event);
    // Sent straight to the form and consumed, so the board's keys still move its cursor while the
    // box has focus.
    QCoreApplication::sendEvent(form_, key);
    return true;
}

void HintBox::finish()
{
    const bool apply = clickedButton() == apply_;
    // Read before hideStep, which ends the showing.
    const bool stillShown = game_.showingStep(); // no board change while the box was open
    Outcome outcome = game_.hideStep();
    // The apply outcome is added to the hide outcome, so a single show_ call redraws both.
    if (apply && stillShown)
        outcome.add(game_.apply(step_));
    show_(outcome);
}

QPoint HintBox::placeFor(QSize box, QRect frame, QRect board, QRect screen)
{
    constexpr int Gap = 8;
    // Keeps the whole box within the screen's height. For example, with a screen spanning 0 to
    // 767, a box 300 high and the frame's top at 600, clamp(600, 0, 468) gives 468.
    const int top = std::clamp(frame.top(), screen.top(), screen.bottom() - box.height() + 1);
    const QPoint places[] = { { frame.right() + 1 + Gap, top },
        { frame.left() - Gap - box.width(), top }, { board.right() + 1 + Gap, top } };
    for (const QPoint &place : places)
        if (screen.contains(QRect(place, box)) && !QRect(place, box).intersects(board))
            return place;
    return places[2]; // off the screen's edge rather than over the board
}

void HintBox::placeBesideForm()
{
    adjustSize();
    const QRect board(form_->mapToGlobal(QPoint(0, 0)), QSize(BoardImagePixels, BoardImagePixels));
    const QScreen *screen = form_->screen();
    // With no screen the rectangle is empty and contains no place, so the box goes to the spot
    // beside the board.
    move(placeFor(frameGeometry().size(), form_->frameGeometry(), board,
        screen ? screen->availableGeometry() : QRect()));
}
