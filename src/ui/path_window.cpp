/*
 * Shows the solution path of the current board in its own window beside the form. open and
 * boardMayHaveChanged compare Board with workedOutFor_ and call workOut when they differ. workOut
 * clears the list, hides any step shown and then either shows the game's mistake or starts the
 * PathWorker; showFound fills the summary and list when the worker hands its result over. Choosing
 * a row draws that step on the main board through show_, and Go to moves the game to it. Hiding
 * cancels unfinished work and takes the shown step off the board.
 */
#include "path_window.h"

#include "accessibility/focused_line.h"
#include "drawing/board_geometry.h"
#include "path_summary_text.h"
#include "path_worker.h"
#include "side_window.h"

#include <QCoreApplication>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QScreen>
#include <QSignalBlocker>
#include <QVBoxLayout>

#include <algorithm>
#include <cstring>

namespace {

constexpr int Width = 400; // room for a line of a few eliminations

QString pathWindowText(const char *text)
{
    return QCoreApplication::translate("PathWindow", text);
}

bool sameBoardAs(const TBoard &a, const TBoard &b)
{
    // Byte-for-byte comparison: any differing byte counts as a new board and starts the path
    // again.
    return std::memcmp(&a, &b, sizeof a) == 0;
}

} // namespace

PathWindow::PathWindow(QWidget *form, Game &game, ShowOutcome show)
    : QWidget(form, Qt::Window)
    , game_(game)
    , show_(std::move(show))
    , worker_(new PathWorker(this, [this](const PathFound &found) { showFound(found); }))
    , summary_(new QLabel(this))
    , list_(new QListWidget(this))
    , goTo_(new QPushButton(
          pathWindowText(QT_TRANSLATE_NOOP("PathWindow", "&Go to this step")), this))
{
    setObjectName(QStringLiteral("PathWindow"));
    setWindowTitle(QCoreApplication::translate("TForm1", "Solution path"));
    summary_->setObjectName(QStringLiteral("PathSummary"));
    summary_->setWordWrap(true);
    // Plain text, so a mistake message quoting the board is never read as markup.
    summary_->setTextFormat(Qt::PlainText);
    list_->setObjectName(QStringLiteral("PathSteps"));
    list_->setAccessibleName(pathWindowText(QT_TRANSLATE_NOOP("PathWindow", "Steps to the end")));
    list_->setWordWrap(true);
    tellFocusedLineOnFocus(list_);
    goTo_->setObjectName(QStringLiteral("GoToStep"));
    // Stays disabled until a row is current, since there is nothing to go to.
    goTo_->setEnabled(false);
    auto *close = new QPushButton(QCoreApplication::translate("TForm1", "&Close"), this);
    connect(list_, &QListWidget::currentRowChanged, this, &PathWindow::stepChosen);
    // Enter; queued, since going there empties the list whose item is being activated.
    connect(
        list_, &QListWidget::itemActivated, this, &PathWindow::goToChosen, Qt::QueuedConnection);
    connect(goTo_, &QPushButton::clicked, this, &PathWindow::goToChosen);
    connect(close, &QPushButton::clicked, this, &QWidget::close);
    auto *buttons = new QHBoxLayout;
    buttons->addWidget(goTo_);
    buttons->addStretch();
    buttons->addWidget(close);
    auto *layout = new QVBoxLayout(this);
    layout->addWidget(summary_);
    layout->addWidget(list_, 1);
    layout->addLayout(buttons);
}

void PathWindow::open()
{
    // Only a window that was not showing is placed, so one the user moved stays where it is.
    const bool placed = isVisible();
    show();
    if (!placed)
        placeBesideForm();
    raise();
    activateWindow();
    list_->setFocus();
    // Reopening on the same board keeps the path and the list already shown, without working them
    // out again.
    if (!workedOutFor_ || !sameBoardAs(*workedOutFor_, Board))
        workOut();
}

void PathWindow::placeBesideForm()
{
    const QWidget *form = parentWidget();
    placeBesideMainWindow(
        this, QSize(Width, form->height()), form, QRect(0, 0, BoardPixels, BoardPixels));
}

void PathWindow::boardMayHaveChanged()
{
    // A hidden window does no work; open catches up later because workedOutFor_ still names the
    // old board.
    if (isVisible() && (!workedOutFor_ || !sameBoardAs(*workedOutFor_, Board)))
        workOut();
}

// The board first, so that what is shown meanwhile does not start it again.
void PathWindow::workOut()
{
    workedOutFor_ = Board;
    // With no path, stepChosen and goToChosen do nothing until a new result arrives.
    path_.reset();
    {
        // Blocked, so that clearing does not call stepChosen with row -1 while half reset.
        const QSignalBlocker quiet(list_);
        list_->clear();
    }
    goTo_->setEnabled(false);
    // A step of the old path drawn on the board no longer belongs to this board.
    if (game_.showingPosition())
        show_(game_.hideStep());
    const AidStart start = game_.aidStart();
    if (start.check.kind != solver::CheckKind::NoMistakes) {
        // Cancelled, so a path for an earlier board cannot arrive and fill the list beneath the
        // mistake. workedOutFor_ stays set, so the same board does not retry.
        worker_->cancel();
        summary_->setText(QString::fromStdString(start.check.message));
        return;
    }
    summary_->setText(pathWindowText(QT_TRANSLATE_NOOP("PathWindow", "Working out the path...")));
    worker_->start(start.position, start.uniqueness);
}

void PathWindow::showFound(const PathFound &found)
{
    // Row i of the list is step i, taken from path_->before[i].
    path_ = found.path;
    summary_->setText(pathSummaryText(found.summary, found.path));
    for (std::size_t i = 0; i < found.lines.size(); ++i)
        list_->addItem(
            QStringLiteral("%1. %2").arg(i + 1).arg(QString::fromStdString(found.lines[i])));
    tellFocusedLine(list_); // the lines came after the focus
}

void PathWindow::stepChosen(int row)
{
    // Row is -1 when no item is current; then no step is shown.
    goTo_->setEnabled(row >= 0);
    if (row < 0 || !path_) {
        if (game_.showingPosition())
            show_(game_.hideStep());
        return;
    }
    show_(game_.showStepAt(path_->before[std::size_t(row)], path_->steps[std::size_t(row)]));
}

// The board changes, and its path is worked out anew from there.
void PathWindow::goToChosen()
{
    const int row = list_->currentRow();
    if (row < 0 || !path_)
        return;
    // A copy, so the position stays valid even if the outcome drawn resets path_.
    const solver::PathPosition there = path_->before[std::size_t(row)];
    show_(game_.goTo(there));
}

void PathWindow::hideEvent(QHideEvent *event)
{
    returnToMainWindow(this);
    if (worker_->working()) {
        worker_->cancel();
        // A finished path is kept with its board, so reopening on an unchanged board shows it at
        // once.
        workedOutFor_.reset(); // worked out again when it opens
    }
    {
        const QSignalBlocker quiet(list_);
        // Blocked so stepChosen does not run; the shown step is hidden just below instead.
        list_->setCurrentRow(-1);
    }
    goTo_->setEnabled(false);
    if (game_.showingPosition())
        show_(game_.hideStep());
    QWidget::hideEvent(event);
}

void PathWindow::keyPressEvent(QKeyEvent *event)
{
    // Closing hides the window, so hideEvent cancels the work and hides the step.
    if (event->key() == Qt::Key_Escape)
        return (void)close();
    QWidget::keyPressEvent(event);
}
