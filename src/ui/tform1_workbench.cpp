// The window's workbench: the solution path, every step now and practise,
// each worked out beside the board.
#include "tform1.h"

#include "drawing/board_geometry.h"
#include "every_step_window.h"
#include "message_box.h"
#include "path_window.h"
#include "practise_dealer.h"
#include "window_menu.h"

#include <QMenu>

#include <chrono>

void TForm1::openEveryStep()
{
    // Made on first use and kept, so later calls only open it again.
    if (!everyStep_)
        everyStep_ = new EveryStepWindow(
            this, game_, [this](const Outcome &outcome) { showOutcome(outcome); });
    everyStep_->open();
}

void TForm1::practise(int technique)
{
    if (technique == 0) {
        // With no technique chosen, a menu of techniques pops up at the top left of the cursor's
        // cell; its entries call runCommand with Practise and the row + 1, which comes back here.
        // WA_DeleteOnClose frees each menu once it closes.
        auto *menu = makePractiseMenu(
            this, [this](Command command, int row) { guarded([&] { runCommand(command, row); }); });
        menu->setAttribute(Qt::WA_DeleteOnClose);
        const CellPosition at = game_.cursor();
        menu->popup(mapToGlobal(QPoint(at.col, at.row) * CellPixels));
        return;
    }
    // Row + 1 was passed in, so 1 is subtracted to get the technique.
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
    // The wait is given in whole seconds, which also picks the plural form of the message.
    const auto seconds
        = int(std::chrono::duration_cast<std::chrono::seconds>(PractiseDealer::Wait).count());
    showMessage(this, QMessageBox::Information,
        tr("No puzzle that needs %1 was found within %n seconds.", nullptr, seconds)
            .arg(QString::fromStdString(solver::techniqueNameInSentence(technique))));
}

void TForm1::showSolutionPath()
{
    // Made on first use and kept; the window's outcomes are shown through guarded.
    if (!pathWindow_)
        pathWindow_ = new PathWindow(this, game_,
            [this](const Outcome &outcome) { guarded([&] { showOutcome(outcome); }); });
    pathWindow_->open();
}
