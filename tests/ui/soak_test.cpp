// A long random session on the real window: presses of every mouse button
// on and off the board, double clicks, every button, good and bad loads
// and saves. After each step the window must show and hold exactly what
// the step should have done. SOAK_SEED and SOAK_STEPS choose the session.
#include "board_file.h"
#include "drawing/hit_test.h"
#include "error_report.h"
#include "form_fixture.h"
#include "layout_expectation.h"
#include "modal_watch.h"
#include "pixels.h"
#include "reference_rules.h"
#include "temp_dir.h"
#include "window_style.h"

#include <QLineEdit>

#include <cstdlib>
#include <random>
#include <sstream>
#include <vector>

namespace {

// One step in this many, at random, has its picture checked against the layout.
constexpr int PictureSampling = 512;

// Reads an unsigned count from the environment, or the fallback when the variable is unset or
// empty; strtoul reads text that does not start with a number as 0, so SOAK_STEPS=abc runs no
// steps.
unsigned envOr(const char *name, unsigned fallback)
{
    const char *value = std::getenv(name);
    return value && *value ? unsigned(std::strtoul(value, nullptr, 10)) : fallback;
}

// A load that must fail: the path handed to the open dialog and the exact text its message box
// must show.
struct BadFile
{
    std::string path;
    QString message;
};

class Soak : public FormTest
{
protected:
    // The seed is declared before rng, so it is set first and rng can be seeded from it;
    // reordering those two fields would seed the generator from an unset value. The same seed
    // replays the same session.
    Soak()
        : seed(envOr("SOAK_SEED", 20261216))
        , rng(seed)
    {
        const TBoard start = Board;
        // Three random boards are written as good files before the session starts, so goodFiles is
        // never empty when stepLoad picks from it.
        for (int i = 0; i < 3; ++i)
            addGoodFile(randomBoard(), "good" + std::to_string(i) + ".txt");
        Board = start;
        // The long line of letters must be reported cut to 64 characters and an ellipsis; the
        // directory's own path must be refused as access denied.
        badFiles = {
            { dir.file("missing.txt"), "File not found." },
            { dir.path().string(), "File access denied." },
            { dir.write("short.txt", "1\r\n2\r\n"), "'' is not a valid integer value." },
            { dir.write("letters.txt", std::string(100000, 'q')),
                QString("'%1\u2026' is not a valid integer value.").arg(QString(64, 'q')) },
            { dir.write("blank.txt", "7 \r\n"), "'7 ' is not a valid integer value." },
        };
        // Looked up once: stepPress compares Edit1 with the echo of each press, and stepButton
        // compares Edit2 with the conflict count.
        edit1Box = control<QLineEdit>("Edit1");
        edit2Box = control<QLineEdit>("Edit2");
    }

    TBoard randomBoard()
    {
        TBoard board {};
        for (auto &column : board)
            for (TCell &cell : column) {
                // One cell in three gets a value: 1 + pick(9) gives 1 to 9.
                cell.Value = std::uint16_t(pick(3) == 0 ? 1 + pick(9) : 0);
                for (int d = 1; d <= DigitCount; ++d)
                    cell.Candidates[d] = std::uint16_t(pick(8) == 0 ? pick(65536) : pick(2));
            }
        return board;
    }
    void addGoodFile(const TBoard &board, const std::string &name)
    {
        goodFiles.emplace_back(dir.write(name, formatBoardFile(board)), board);
    }
    // Uniform over 0 to n - 1; n must be at least 1, and pick(1) is always 0.
    int pick(int n) { return std::uniform_int_distribution<int>(0, n - 1)(rng); }

    // The step failed: say which, so that it can be replayed.
    bool check(bool ok, const std::string &what)
    {
        // Names the seed and step, so the run can be replayed with SOAK_SEED. Returning ok lets
        // callers chain checks with && and stop at the first failure.
        if (!ok)
            ADD_FAILURE() << "seed " << seed << ", step " << step << ": " << what;
        return ok;
    }
    // The picture as the layout rules draw the board, on a sample of the
    // steps: checking every pixel after each would take the soak hours.
    bool pictureFollowsLayout(const std::string &what, bool always = false)
    {
        // Each unforced call draws a number even when it skips the check, so the sampling is part
        // of the seeded sequence. A forced call draws nothing.
        if (!always && pick(PictureSampling) != 0)
            return true;
        const std::string mismatches
            = layoutMismatches(form->boardImage(), Board, boardFaceColor().rgb());
        return check(mismatches.empty(), what + ":\n" + mismatches);
    }

    bool stepPress(bool doubleClick);
    bool stepButton();
    bool stepLoad();
    bool stepSave();

    const unsigned seed;
    std::mt19937 rng;
    TempDir dir;
    std::vector<std::pair<std::string, TBoard>> goodFiles;
    std::vector<BadFile> badFiles;
    QLineEdit *edit1Box = nullptr;
    QLineEdit *edit2Box = nullptr;
    unsigned step = 0;
};

// What one press does to the board, as the rules say.
void applyPress(TBoard &board, Qt::MouseButton button, const THit &hit)
{
    // The board is indexed [column][row]. A left press clears the value and flips the mark: any
    // nonzero mark becomes 0 and 0 becomes 1. A right press sets the value and leaves the marks.
    // Other buttons change nothing. A double left click flips twice: a mark of 0 ends at 0, but a
    // mark of 40000 goes to 0 and then to 1.
    TCell &cell = board[hit.Col][hit.Row];
    if (button == Qt::LeftButton) {
        cell.Value = 0;
        cell.Candidates[hit.Digit] = cell.Candidates[hit.Digit] == 0 ? 1 : 0;
    } else if (button == Qt::RightButton) {
        cell.Value = hit.Digit;
    }
}

bool Soak::stepPress(bool doubleClick)
{
    static const Qt::MouseButton buttons[]
        = { Qt::LeftButton, Qt::RightButton, Qt::MiddleButton, Qt::BackButton };
    // Double clicks are always left. A single press is left, right or middle nine times in ten,
    // each equally likely, and back otherwise.
    const Qt::MouseButton button
        = doubleClick ? Qt::LeftButton : buttons[pick(10) < 9 ? pick(3) : 3];
    QPoint at(pick(BoardPixels), pick(BoardPixels));
    // One press in eight goes anywhere from -200 to 899 across and -200 to 799 down, drawn again
    // while it lands on a control.
    if (pick(8) == 0) {
        do // anywhere around the window, but not on its buttons and edit boxes
            at = QPoint(pick(1100) - 200, pick(1000) - 200);
        while (form->childAt(at));
    }
    const std::optional<THit> hit = HitTest(at.x(), at.y());
    // The middle button counts as acting: the board stays as it was, but Edit1 still echoes the
    // hit with an empty letter, for example "2 5 7 ".
    const bool acts = hit && button != Qt::BackButton;
    TBoard expected = Board;
    const QImage pictureBefore = form->boardImage(); // shared until the window draws
    // When the press does not act, Edit1 must keep its text.
    QString echo = edit1Box->text();
    if (acts) {
        applyPress(expected, button, *hit);
        if (doubleClick)
            applyPress(expected, button, *hit);
        echo = QStringLiteral("%1 %2 %3 %4")
                   .arg(hit->Col)
                   .arg(hit->Row)
                   .arg(hit->Digit)
                   .arg(button == Qt::LeftButton       ? "L"
                           : button == Qt::RightButton ? "R"
                                                       : "");
    }
    if (doubleClick)
        QTest::mouseDClick(form->windowHandle(), button, Qt::NoModifier, at);
    else
        press(button, at);
    closeMenu();
    std::ostringstream what;
    what << (doubleClick ? "double click" : "press") << " of button " << int(button) << " at ("
         << at.x() << ", " << at.y() << ")";
    // If the board is wrong, the echo is not checked, so only one failure is reported.
    if (!check(boardIs(expected), what.str() + " left the wrong board")
        || !check(
            edit1Box->text() == echo, what.str() + " echoed " + edit1Box->text().toStdString()))
        return false;
    // A press that does nothing must leave the picture identical pixel for pixel; an acting press
    // gets only the sampled layout check.
    if (!acts)
        return check(form->boardImage() == pictureBefore, what.str() + " changed the picture");
    return pictureFollowsLayout(what.str() + " drew the wrong picture");
}

bool Soak::stepLoad()
{
    // Half the loads are good and half are bad.
    if (pick(2) == 0) {
        const auto &[path, board] = goodFiles[std::size_t(pick(int(goodFiles.size())))];
        openDialog->answer = QString::fromStdString(path);
        click("Button4");
        return check(boardIs(board), "load of " + path + " gave the wrong board")
            && pictureFollowsLayout("load did not redraw the board");
    }
    const BadFile &bad = badFiles[std::size_t(pick(int(badFiles.size())))];
    const TBoard before = Board;
    const QImage pictureBefore = form->boardImage();
    openDialog->answer = QString::fromStdString(bad.path);
    const auto seen = watchForMessageBox([&] { click("Button4"); });
    // seen is empty when no message box opened, which fails the step.
    return check(seen && seen->text == bad.message,
               "failed load of " + bad.path + " reported wrongly")
        && check(boardIs(before), "failed load changed the board")
        && check(form->boardImage() == pictureBefore, "failed load changed the picture");
}

bool Soak::stepSave()
{
    // Saves cycle over three names, so a save may overwrite an earlier file.
    const std::string path = dir.file("saved" + std::to_string(pick(3)) + ".txt");
    saveDialog->answer = QString::fromStdString(path);
    const TBoard saved = Board;
    click("Button3");
    if (!check(readBytes(path) == formatBoardFile(saved), "saved file has the wrong bytes"))
        return false;
    // Loads the bytes back directly rather than through the LOAD button, to check the round trip
    // alone.
    LoadBoard(path);
    if (!check(boardIs(saved), "saved file does not load back identical"))
        return false;
    // The old entry for an overwritten path is dropped, so later loads expect the newest board.
    std::erase_if(goodFiles, [&](const auto &file) { return file.first == path; });
    goodFiles.emplace_back(path, saved);
    return true;
}

bool Soak::stepButton()
{
    switch (pick(4)) {
    case 0:
        click("Button1");
        return pictureFollowsLayout("Kresli drew a stale board");
    case 1:
        click("Button2");
        return check(boardIs(TBoard {}), "Clear left digits")
            && pictureFollowsLayout("Clear drew a stale board");
    case 2: {
        click("Button5");
        // Every mark must be exactly 1 where the reference rules allow the digit and 0 elsewhere,
        // so the large random marks must also be reset. Checking stops at the first wrong mark.
        for (int col = 0; col < BoardSize; ++col)
            for (int row = 0; row < BoardSize; ++row)
                for (int d = 1; d <= DigitCount; ++d)
                    if (!check(Board[col][row].Candidates[d]
                                == (referenceDigitPossible(Board, col, row, d) ? 1 : 0),
                            "Moznosti got a candidate wrong"))
                        return false;
        return pictureFollowsLayout("Moznosti drew a stale board");
    }
    default:
        click("Button6");
        // Edit2 must show the reference conflict count in decimal.
        return check(edit2Box->text() == QString::number(referenceConflictCount(Board)),
            "Kontrola miscounted");
    }
}

TEST_F(Soak, LongRandomSession)
{
    const unsigned steps = envOr("SOAK_STEPS", 100000);
    // The seed is printed first, so a failing run can be replayed.
    std::cout << "soak: seed " << seed << ", " << steps << " steps\n";
    click("Button1");
    ASSERT_TRUE(pictureFollowsLayout("Kresli drew the wrong board", true));
    for (step = 0; step < steps; ++step) {
        // Out of 1000 rolls: 940 single presses, 30 double clicks, 15 buttons, 10 loads and 5
        // saves.
        const int roll = pick(1000);
        const bool ok = roll < 940 ? stepPress(false)
            : roll < 970           ? stepPress(true)
            : roll < 985           ? stepButton()
            : roll < 995           ? stepLoad()
                                   : stepSave();
        // Stops at the first failure, since every later step would start from a wrong state.
        if (!ok)
            break;
    }
    EXPECT_TRUE(pictureFollowsLayout("the picture at the end", true));
}

} // namespace
