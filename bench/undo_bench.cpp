// Undo and redo through the window's keys, cell redrawn and repainted, of a
// single-cell step and of "Clear"; and the heap the window holds after
// 10,000 single-cell steps beside the fresh window. Runs offscreen.
#include "bench_report.h"
#include "board.h"
#include "offscreen_window.h"
#include "tform1.h"
#include "typical_board.h"

#include <QApplication>
#include <QPushButton>
#include <QTest>

#include <benchmark/benchmark.h>

#include <malloc.h>

namespace {

// Set in main before the benchmarks run. key() and both benchmarks drive the window through this
// pointer.
TForm1 *form = nullptr;

void key(int key, Qt::KeyboardModifiers modifiers)
{
    QTest::keyClick(form, Qt::Key(key), modifiers);
    // Processing the events after each click lets the cell be redrawn inside the timed step.
    QApplication::processEvents();
}

void BM_UndoRedoCell(benchmark::State &state)
{
    // Types one digit first, so there is a single-cell step at the top of the history for the loop
    // to undo and redo.
    key(Qt::Key_5, Qt::NoModifier);
    for (auto _ : state) {
        key(Qt::Key_Z, Qt::ControlModifier);
        key(Qt::Key_Y, Qt::ControlModifier);
    }
}
BENCHMARK(BM_UndoRedoCell);

void BM_UndoRedoClear(benchmark::State &state)
{
    // Puts the typical board into the global Board, then clicks the button so that its Clear is
    // the step being undone and redone.
    Board = typicalBoard();
    form->findChild<QPushButton *>(QStringLiteral("Button2"))->click();
    for (auto _ : state) {
        key(Qt::Key_Z, Qt::ControlModifier);
        key(Qt::Key_Y, Qt::ControlModifier);
    }
}
BENCHMARK(BM_UndoRedoClear);

std::size_t heapInUse()
{
    // The bytes the glibc allocator has handed out and not yet freed.
    return mallinfo2().uordblks;
}

} // namespace

int main(int argc, char **argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication application(argc, argv);
    TForm1 window;
    if (!showTypicalBoard(window))
        return 1;
    form = &window;
    window.setFocus();
    key(Qt::Key_Right, Qt::NoModifier);
    const std::size_t fresh = heapInUse();
    // Every third step moves right, and the others type a digit from 1 to 9. Alt is held on even
    // steps.
    for (int step = 0; step < 10000; ++step) // digits and marks typed, moving on
        key(step % 3 == 0 ? Qt::Key_Right : Qt::Key_1 + step % 9,
            step % 2 ? Qt::NoModifier : Qt::AltModifier);
    // Computed in double, so a heap that shrank gives a negative figure instead of wrapping
    // around.
    const double grown = double(heapInUse()) - double(fresh);
    auto medians = runMedians(argc, argv);
    // Each timed iteration does one undo and one redo, so half the median is the cost of one of
    // them.
    const double cell = medians["BM_UndoRedoCell"] / 2;
    const double clear = medians["BM_UndoRedoClear"] / 2;
    bool pass = printRow("Undo or redo of a single-cell step, redrawn", formatTime(cell),
        formatTime(FrameNs) + " frame", cell / FrameNs, "≤ 1/30 frame (0.033)",
        cell <= FrameNs / 30);
    pass &= printRow("Undo or redo of Clear, redrawn", formatTime(clear),
        formatTime(FrameNs) + " frame", clear / FrameNs, "≤ 1/2 frame (0.5)", clear <= FrameNs / 2);
    char figure[32];
    std::snprintf(figure, sizeof figure, "%.2f MB", grown / 1e6);
    pass &= printRow("Heap after 10,000 single-cell steps, above the fresh window", figure, "4 MB",
        grown / 4e6, "≤ 4 MB", grown <= 4e6);
    return pass ? 0 : 1;
}
