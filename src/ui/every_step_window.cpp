/*
 * A tool window that lists every step the game offers from the current board, grouped under their
 * techniques. refill rebuilds the list from game_.everyStep and keeps the steps in steps_, each
 * line holding its index into it. Choosing a line shows that step through show_, Apply makes it,
 * and hiding the window hides any step shown. boardChanged refills the list only while the window
 * is visible.
 */
#include "every_step_window.h"

#include "accessibility/focused_line.h"
#include "drawing/board_geometry.h"
#include "explanation.h"
#include "side_window.h"

#include <QCoreApplication>
#include <QDialogButtonBox>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QTreeWidget>
#include <QVBoxLayout>

namespace {

QString fromStd(const std::string &text)
{
    return QString::fromStdString(text);
}

// "in box 5: r4c6=7"
QString lineOf(const solver::Step &step)
{
    return EveryStepWindow::tr("%1: %2").arg(
        fromStd(solver::stepPlace(step)), fromStd(solver::yieldNotation(step)));
}

} // namespace

EveryStepWindow::EveryStepWindow(QWidget *mainWindow, Game &game, ShowOutcome show)
    : QWidget(mainWindow, Qt::Window)
    , game_(game)
    , show_(std::move(show))
    , note_(new QLabel(this))
    , list_(new QTreeWidget(this))
    , apply_(new QPushButton(QCoreApplication::translate("TForm1", "&Apply"), this))
{
    setObjectName(QStringLiteral("EveryStepWindow"));
    setWindowTitle(tr("Every step"));
    setAccessibleName(tr("Every step"));
    note_->setObjectName(QStringLiteral("EveryStepNote"));
    note_->setWordWrap(true);
    list_->setObjectName(QStringLiteral("EveryStepList"));
    list_->setAccessibleName(tr("Every step available now, by technique"));
    list_->setHeaderHidden(true);
    list_->setUniformRowHeights(true);
    tellFocusedLineOnFocus(list_);
    apply_->setObjectName(QStringLiteral("EveryStepApply"));
    apply_->setAccessibleDescription(tr("Make the chosen step, as Apply of a hint does"));
    auto *buttons = new QDialogButtonBox(this);
    buttons->addButton(apply_, QDialogButtonBox::ApplyRole);
    QPushButton *close = buttons->addButton(QDialogButtonBox::Close);
    close->setText(tr("&Close"));
    auto *layout = new QVBoxLayout(this);
    layout->addWidget(note_);
    layout->addWidget(list_, 1);
    layout->addWidget(buttons);
    connect(list_, &QTreeWidget::currentItemChanged, this,
        [this](QTreeWidgetItem *item) { chosen(item); });
    connect(apply_, &QPushButton::clicked, this, [this] { applyChosen(); });
    // Close is the reject role, so it only hides the window, and hideEvent then takes away any
    // step shown.
    connect(buttons, &QDialogButtonBox::rejected, this, &QWidget::hide);
    setMinimumSize(220, 240);
}

void EveryStepWindow::open()
{
    refill();
    // The window is placed beside the main window only when it was hidden. One already open keeps
    // the place the user gave it and is just refilled and raised.
    const bool placed = isVisible();
    show();
    if (!placed)
        placeBesideMainWindow(
            this, QSize(360, 480), parentWidget(), QRect(0, 0, BoardPixels, BoardPixels));
    raise();
    activateWindow();
    list_->setFocus();
}

void EveryStepWindow::boardChanged()
{
    if (isVisible())
        refill();
}

void EveryStepWindow::hideEvent(QHideEvent *event)
{
    returnToMainWindow(this);
    // However the window is hidden, the step it showed is hidden along with it.
    show_(game_.hideStep());
    QWidget::hideEvent(event);
}

void EveryStepWindow::refill()
{
    const StepsNow now = game_.everyStep();
    // The steps are kept here because each line holds only an index into steps_. That index stays
    // valid only while the list and steps_ are rebuilt together.
    steps_ = now.steps.steps;
    const QSignalBlocker quiet(list_); // the step shown goes once, below
    list_->clear();
    QTreeWidgetItem *group = nullptr;
    for (std::size_t i = 0; i < steps_.size(); ++i) {
        const solver::Step &step = steps_[i];
        // A new group starts whenever a step's technique differs from the one before it. Steps of
        // one technique that were not next to each other would therefore make two groups.
        if (i == 0 || step.technique != steps_[i - 1].technique) {
            group = new QTreeWidgetItem(list_, { fromStd(solver::techniqueName(step.technique)) });
            group->setExpanded(true);
        }
        auto *line = new QTreeWidgetItem(group, { lineOf(step) });
        line->setData(0, Qt::UserRole, int(i));
        line->setToolTip(0, fromStd(solver::describe(step)));
    }
    // Each group's title gains its count, filled into %n from childCount: a technique with 3 steps
    // reads as its name followed by " (3)".
    for (int k = 0; k < list_->topLevelItemCount(); ++k) {
        QTreeWidgetItem *item = list_->topLevelItem(k);
        item->setText(0,
            tr("%1 (%n)", "a technique and how many of its steps", item->childCount())
                .arg(item->text(0)));
    }
    // A mistake on the board outranks everything else, followed by there being no step, then a
    // cut-off forcing search, then a plain count.
    if (now.check.kind != solver::CheckKind::NoMistakes)
        note_->setText(fromStd(now.check.message));
    else if (steps_.empty())
        note_->setText(QCoreApplication::translate(
            "TForm1", "No step that this program knows leads on from here."));
    else if (now.steps.forcingCut)
        note_->setText(tr("%n steps. Only the first forcing chains and nets found are listed.",
            nullptr, int(steps_.size())));
    else
        note_->setText(tr("%n steps.", nullptr, int(steps_.size())));
    // No line is current after a rebuild, so Apply stays off and no step is shown until a line is
    // chosen.
    apply_->setEnabled(false);
    show_(game_.hideStep());
    tellFocusedLine(list_); // made again under the focus, as after Alt+A
}

const solver::Step *EveryStepWindow::stepOf(const QTreeWidgetItem *item) const
{
    // Group lines carry no index, so they give null, which disables Apply and hides the step.
    if (!item || !item->data(0, Qt::UserRole).isValid())
        return nullptr;
    return &steps_[std::size_t(item->data(0, Qt::UserRole).toInt())];
}

void EveryStepWindow::chosen(QTreeWidgetItem *item)
{
    const solver::Step *step = stepOf(item);
    apply_->setEnabled(step != nullptr);
    show_(step ? game_.showStep(*step) : game_.hideStep());
}

void EveryStepWindow::applyChosen()
{
    const solver::Step *step = stepOf(list_->currentItem());
    if (!step)
        return;
    // The step is copied first, because refilling the list replaces steps_, which the pointer
    // points into.
    const solver::Step made = *step;
    // Hiding the step first and adding the apply's outcome to it lets show_ handle both in a
    // single call.
    Outcome outcome = game_.hideStep();
    outcome.add(game_.apply(made));
    show_(outcome); // the main window tells this window, which lists the steps anew
}
