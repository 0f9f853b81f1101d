// DrawBoard into the retained picture, and one press through the window
// (hit test, echo, edit, DrawCell, repaint of the cell), beside the budget
// of one 60 Hz frame. Runs offscreen, at the scale QT_SCALE_FACTOR asks for.
#include "bench_report.h"
#include "board.h"
#include "offscreen_window.h"
#include "tform1.h"
#include "typical_board.h"

#include <QApplication>
#include <QTest>

#include <benchmark/benchmark.h>

#include <memory>

namespace {

TForm1 *form = nullptr;

void BM_DrawBoard(benchmark::State &state)
{
    for (auto _ : state)
        form->DrawBoard();
    QApplication::processEvents();
}
BENCHMARK(BM_DrawBoard);

void BM_Press(benchmark::State &state)
{
    int square = 0;
    for (auto _ : state) {
        // left presses on every square of the board in turn, each repainted at once
        const QPoint at(square % 27 * 20 + 10, square / 27 % 27 * 20 + 10);
        QTest::mouseClick(form->windowHandle(), Qt::LeftButton, Qt::NoModifier, at);
        QApplication::processEvents();
        ++square;
    }
}
BENCHMARK(BM_Press);

} // namespace

int main(int argc, char **argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication application(argc, argv);
    TForm1 window;
    if (!showTypicalBoard(window))
        return 1;
    form = &window;
    auto medians = runMedians(argc, argv);
    const double draw = medians["BM_DrawBoard"];
    const double press = medians["BM_Press"];
    const double ratio = window.devicePixelRatioF();
    const std::string scale = ratio == 1 ? "" : ", scale " + QString::number(ratio).toStdString();
    const bool first = printRow("DrawBoard, 81 cells" + scale, formatTime(draw),
        formatTime(FrameNs) + " frame", draw / FrameNs, "≤ 1/2 frame (0.5)", draw <= FrameNs / 2);
    const bool second = printRow("One press, cell redrawn and repainted" + scale, formatTime(press),
        formatTime(FrameNs) + " frame", press / FrameNs, "≤ 1/30 frame (0.033)",
        press <= FrameNs / 30);
    return first && second ? 0 : 1;
}
