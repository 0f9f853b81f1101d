// The picture reader: the share of generated pictures read with every cell
// right, in each kind of picture, and the time to read a 1920x1080 screenshot
// of the desktop with this program's window on it, beside the 300 ms a user
// waits at most for a paste. bench/run runs it on one core.
#include "bench_report.h"
#include "puzzle_picture.h"
#include "test_pictures.h"
#include "tform1.h"

#include <QApplication>
#include <QClipboard>
#include <QFile>
#include <QPainter>
#include <QTest>

#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstdio>
#include <functional>
#include <random>

using namespace test_pictures;

namespace {

// 300 ms written in nanoseconds, the unit in which the screenshot's median time is divided by it
// below.
constexpr double WaitNs = 300e6;

// This is global because BM_ReadScreenshot gets only its State. main must fill it before
// runMedians runs that benchmark.
picture::GreyImage screenshot;

// Each family regular and bold, serif, sans and mono; the classifier learnt
// from the first list's fonts, not from the second's.
const char *const TrainedFamilies[] = { "DejaVu Sans", "DejaVu Serif", "DejaVu Sans Mono",
    "Liberation Sans", "Liberation Serif", "Liberation Mono", "FreeSans", "FreeSerif", "FreeMono",
    "Nimbus Sans", "Nimbus Roman", "Nimbus Mono PS", "C059", "URW Bookman" };
// There are three families, which is why the "fonts not learnt" kinds pass 3 as the count.
const char *const NewFamilies[] = { "URW Gothic", "P052", "Nimbus Sans Narrow" };

// A picture whose reading fails adds 81 to wrongCells. unclearWrong counts the cells flagged
// unclear whose digit is also wrong. allRight counts pictures with no wrong cell and no unclear
// cell.
struct Tally
{
    int pictures = 0, allRight = 0, wrongCells = 0, unclearCells = 0, unclearWrong = 0;
};

// With PICTURE_BENCH_MISSES set, each cell read wrong or unclear is printed
// with the picture it was in, to find why.
void printMisses(
    const DrawnPuzzle &drawn, const picture::PuzzleReading &reading, const std::string &where)
{
    if (!qEnvironmentVariableIsSet("PICTURE_BENCH_MISSES"))
        return;
    for (int cell = 0; cell < 81; ++cell) {
        const bool unclear = std::count(reading.unclear.begin(), reading.unclear.end(), cell) > 0;
        if (unclear || reading.digits[cell] != drawn.digits[cell])
            std::fprintf(stderr, "miss %s cell %d drawn %d read %d%s\n", where.c_str(), cell,
                drawn.digits[cell], reading.digits[cell], unclear ? " unclear" : "");
    }
}

void count(
    Tally &tally, const DrawnPuzzle &drawn, const QImage &picture, const std::string &where = "")
{
    ++tally.pictures;
    const auto reading = picture::readPuzzle(greyImageOf(picture));
    // When no puzzle is found, all 81 cells count as wrong, none as unclear, and the picture is
    // not all right.
    if (!reading) {
        tally.wrongCells += 81;
        return;
    }
    printMisses(drawn, *reading, where);
    int wrong = 0;
    for (int cell = 0; cell < 81; ++cell)
        wrong += reading->digits[cell] != drawn.digits[cell];
    for (int cell : reading->unclear)
        tally.unclearWrong += reading->digits[cell] != drawn.digits[cell];
    tally.wrongCells += wrong;
    tally.unclearCells += int(reading->unclear.size());
    // A cell read correctly but flagged unclear still keeps its picture from counting as all
    // right.
    tally.allRight += wrong == 0 && reading->unclear.empty();
}

// A style for seed `seed` in fonts of `families`: cells of 20 to 100 pixels.
PictureStyle styleOf(unsigned seed, const char *const *families, int familyCount)
{
    // The style depends only on the seed, so every run draws the same pictures. The family is
    // chosen by seed modulo the count, not by the generator: seed 15 with 14 families picks the
    // second family.
    std::mt19937 random(seed);
    PictureStyle style;
    style.family = families[seed % familyCount];
    style.bold = random() % 3 == 0;
    // random() % 81 lies in 0..80, which gives cells of 20 to 100 pixels.
    style.cellPixels = 20 + int(random() % 81);
    return style;
}

PictureStyle photoOf(PictureStyle style, unsigned seed)
{
    // Seeding with seed * 7 + 1 keeps these draws from repeating styleOf's sequence for the same
    // seed.
    std::mt19937 random(seed * 7 + 1);
    std::uniform_real_distribution<double> angle(-15, 15);
    // tiltDown lies within ±15°, tiltAcross within ±10.5° and turn within ±5°.
    style.tiltDown = angle(random);
    style.tiltAcross = angle(random) * 0.7;
    style.turn = angle(random) / 3;
    style.blur = 1;
    // Noise lies in 3..8 and shadow in 0.20..0.59.
    style.noise = 3 + random() % 6;
    style.shadow = 0.2 + (random() % 40) / 100.0;
    style.onPage = true;
    style.jpegQuality = 60;
    return style;
}

struct Kind
{
    const char *name;
    std::function<PictureStyle(unsigned)> style;
};

// Each kind turns a seed into a style. main draws randomPuzzle(seed) in that style for seeds 1 to
// perKind, so each kind sees the same puzzles.
const Kind Kinds[] = {
    { "plain", [](unsigned s) { return styleOf(s, TrainedFamilies, 14); } },
    { "JPEG at quality 60",
        [](unsigned s) {
            auto style = styleOf(s, TrainedFamilies, 14);
            style.jpegQuality = 60;
            return style;
        } },
    { "on a page of text, JPEG 60",
        [](unsigned s) {
            auto style = styleOf(s, TrainedFamilies, 14);
            style.onPage = true;
            style.jpegQuality = 60;
            return style;
        } },
    { "photographed: perspective ≤ 15°, blur, noise, shadow, JPEG 60",
        [](unsigned s) { return photoOf(styleOf(s, TrainedFamilies, 14), s); } },
    { "fonts not learnt (URW Gothic, P052, Nimbus Sans Narrow), JPEG 60",
        [](unsigned s) {
            auto style = styleOf(s, NewFamilies, 3);
            style.jpegQuality = 60;
            return style;
        } },
    { "fonts not learnt, photographed",
        [](unsigned s) { return photoOf(styleOf(s, NewFamilies, 3), s); } },
};

bool printTally(const std::string &what, const Tally &tally)
{
    // The row passes only when every picture was read all right. pictures is at least 1 here
    // because perKind is always positive.
    const double share = double(tally.allRight) / tally.pictures;
    return printRow("Picture read, " + what,
        std::to_string(tally.allRight) + " of " + std::to_string(tally.pictures)
            + " every cell right; " + std::to_string(tally.wrongCells) + " cells wrong, "
            + std::to_string(tally.unclearCells) + " unclear (" + std::to_string(tally.unclearWrong)
            + " of them wrong)",
        std::to_string(tally.pictures) + " pictures", share, "every cell right",
        tally.allRight == tally.pictures);
}

// The window with `puzzle` pasted and every pencil mark on, as grab() shows it.
QImage windowWith(TForm1 &window, const QString &puzzle)
{
    // The paste goes through the real clipboard and a Ctrl+V key event, so the grab is what the
    // window shows after a user's paste.
    QGuiApplication::clipboard()->setText(puzzle);
    QTest::keyClick(&window, Qt::Key_V, Qt::ControlModifier);
    QTest::mouseClick(window.findChild<QWidget *>("Button5"), Qt::LeftButton);
    return window.grab().toImage();
}

DrawnPuzzle drawnOf(const QString &puzzle)
{
    DrawnPuzzle drawn;
    for (int cell = 0; cell < 81; ++cell)
        drawn.digits[cell] = puzzle[cell] == '.' ? 0 : puzzle[cell].digitValue();
    return drawn;
}

// The generator's puzzles (bench/data/hard_generated.txt), each pasted as its givens.
std::vector<QString> generatedPuzzles(int count)
{
    QFile file(SOLVER_BENCH_DATA "/hard_generated.txt");
    std::vector<QString> lines;
    // A file that cannot be opened gives an empty list, and main then returns 1 before timing
    // anything.
    if (!file.open(QIODevice::ReadOnly))
        return lines;
    // At most count lines are read. trimmed strips the line ending so that each character index is
    // a cell.
    while (int(lines.size()) < count && !file.atEnd())
        lines.push_back(QString::fromLatin1(file.readLine()).trimmed());
    return lines;
}

Tally windowTally(TForm1 &window, const std::vector<QString> &puzzles)
{
    Tally tally;
    for (const QString &line : puzzles)
        count(tally, drawnOf(line), windowWith(window, line));
    return tally;
}

// A 1920x1080 desktop: a panel, a page of text and the window with its puzzle.
QImage desktopWith(const QImage &window)
{
    // The window is drawn at (240, 160) and a page of text at (1100, 80), so the reader must find
    // the puzzle among other content on a full-size screen.
    QImage desktop(1920, 1080, QImage::Format_RGB32);
    desktop.fill(QColor(58, 110, 165));
    QPainter painter(&desktop);
    painter.fillRect(0, 0, 1920, 32, QColor(40, 40, 40));
    PictureStyle text;
    text.cellPixels = 40;
    painter.drawImage(1100, 80, drawTextPage(text));
    painter.drawImage(240, 160, window);
    return desktop;
}

void BM_ReadScreenshot(benchmark::State &state)
{
    // DoNotOptimize keeps the reading from being dropped as unused.
    for (auto _ : state)
        benchmark::DoNotOptimize(picture::readPuzzle(screenshot));
}
BENCHMARK(BM_ReadScreenshot)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char **argv)
{
    // This is set before QApplication is built, so the program runs without a display.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication application(argc, argv);
    const int asked = qEnvironmentVariableIntValue("PICTURE_BENCH_PUZZLES");
    // PICTURE_BENCH_PUZZLES, when unset or not positive, gives 100 pictures per kind. The same
    // number limits the generated puzzles read later.
    const int perKind = asked > 0 ? asked : 100;
    bool pass = true;
    for (const Kind &kind : Kinds) {
        Tally tally;
        for (int seed = 1; seed <= perKind; ++seed) {
            const PictureStyle style = kind.style(seed);
            // The expected digits come from a second randomPuzzle(seed) call with the seed that
            // drew the picture.
            count(tally, randomPuzzle(seed), drawPicture(randomPuzzle(seed), style),
                std::string(kind.name) + " seed " + std::to_string(seed) + " "
                    + style.family.toStdString() + (style.bold ? " bold" : "") + " cell "
                    + std::to_string(style.cellPixels));
        }
        // The row is printed before it is combined with pass, so every kind is reported even after
        // one fails.
        pass = printTally(kind.name, tally) && pass;
    }
    TForm1 window;
    window.show();
    // If the window is never exposed, no window tally or timing is made and the run fails.
    if (!QTest::qWaitForWindowExposed(&window))
        return 1;
    const std::vector<QString> puzzles = generatedPuzzles(perKind);
    if (puzzles.empty())
        return 1;
    pass = printTally("the window's screenshots, pencil marks on", windowTally(window, puzzles))
        && pass;
    const QString line = puzzles.front();
    const QImage desktop = desktopWith(windowWith(window, line));
    // The first generated puzzle's desktop becomes the image that BM_ReadScreenshot reads, so it
    // must be set before runMedians.
    screenshot = greyImageOf(desktop);
    const auto reading = picture::readPuzzle(screenshot);
    // The screenshot is checked once before timing, so a fast but wrong reading still fails the
    // run.
    if (!reading || reading->digits != drawnOf(line).digits)
        pass = printRow("Reading the 1920x1080 screenshot", "misread", "", 0, "its puzzle", false);
    const double read = runMedians(argc, argv)["BM_ReadScreenshot"];
    // The ratio is the median over 300 ms, and the row passes at a ratio of 1 or less.
    pass = printRow("Read the puzzle in a 1920x1080 screenshot, one core",
               "median " + formatTime(read), formatTime(WaitNs) + " wait", read / WaitNs,
               "≤ 1 (300 ms)", read <= WaitNs)
        && pass;
    return pass ? 0 : 1;
}
