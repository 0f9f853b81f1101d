// A pasted puzzle's givens in the real window: drawn in their own ink, told
// as givens, and left as they are by every edit; a board file's digits as ever.
#include "form_fixture.h"
#include "temp_dir.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QToolTip>

#include <fstream>
#include <iterator>
#include <string>

namespace {

// Puzzle's 6 in r7c2: a cell whose column and row differ.
constexpr int StandingCol = 1, StandingRow = 6;

const QString GivenStands = "This digit is given by the puzzle and cannot be changed.";

class GivenTest : public FormTest
{
public:
    using FormTest::press;

    GivenTest()
    {
        form->setFocus();
        QGuiApplication::clipboard()->setText(Puzzle);
        key(Qt::Key_V, Qt::ControlModifier);
    }
    void key(int key, Qt::KeyboardModifiers modifiers = Qt::NoModifier) const
    {
        QTest::keyClick(form.get(), Qt::Key(key), modifiers);
    }

protected:
    // The cursor from r1c1 to r7c2.
    void toStandingCell() const
    {
        key(Qt::Key_Home, Qt::ControlModifier);
        for (int row = 0; row < StandingRow; ++row)
            key(Qt::Key_Down);
        for (int col = 0; col < StandingCol; ++col)
            key(Qt::Key_Right);
    }
    // What SAVE writes of the board as it stands.
    std::string saved(const char *name) const
    {
        saveDialog->answer = QString::fromStdString(dir.file(name));
        click("Button3");
        std::ifstream file(dir.file(name), std::ios::binary);
        return std::string(std::istreambuf_iterator<char>(file), {});
    }

    TempDir dir;
};

struct WindowEdit
{
    const char *name;
    std::function<void(const GivenTest &)> edit;
    const char *echo; // of the edit, or nullptr where the box keeps what it showed
};

class GivenEdits : public GivenTest, public ::testing::WithParamInterface<WindowEdit>
{ };

TEST_P(GivenEdits, LeaveTheGivenAndSayWhy)
{
    toStandingCell();
    const TBoard before = Board;
    const std::string savedBefore = saved("before.txt");
    const QString echoBefore = edit1();

    GetParam().edit(*this);
    EXPECT_TRUE(boardIs(before));
    EXPECT_EQ(edit1(), GetParam().echo ? QString(GetParam().echo) : echoBefore);
    EXPECT_TRUE(QToolTip::isVisible());
    EXPECT_EQ(QToolTip::text(), GivenStands);
    EXPECT_EQ(saved("after.txt"), savedBefore);
}

// The square of digit 2 in r7c2.
const QPoint SquareTwo = cellOrigin(StandingCol, StandingRow) + QPoint(SubCellSize * 3 / 2, 5);

INSTANTIATE_TEST_SUITE_P(Edits, GivenEdits,
    ::testing::Values(
        WindowEdit { "RightPress", [](const GivenTest &t) { t.press(Qt::RightButton, SquareTwo); },
            "1 6 2 R" },
        WindowEdit { "LeftPress", [](const GivenTest &t) { t.press(Qt::LeftButton, SquareTwo); },
            "1 6 2 L" },
        WindowEdit { "DigitKey", [](const GivenTest &t) { t.key(Qt::Key_7); }, "1 6 7 R" },
        WindowEdit {
            "AltDigit", [](const GivenTest &t) { t.key(Qt::Key_4, Qt::AltModifier); }, "1 6 4 L" },
        WindowEdit { "Zero", [](const GivenTest &t) { t.key(Qt::Key_0); }, nullptr },
        WindowEdit { "Delete", [](const GivenTest &t) { t.key(Qt::Key_Delete); }, nullptr },
        WindowEdit { "Backspace", [](const GivenTest &t) { t.key(Qt::Key_Backspace); }, nullptr }),
    [](const auto &info) { return std::string(info.param.name); });

// The givens in their blue, the user's digit black, each readable on every
// face a cell can have: the board's, the cursor's and a highlighted digit's.
TEST_F(GivenTest, GivensShowInTheirInkAndTheUsersDigitsInBlack)
{
    givens = given_ink::ofPuzzle(Puzzle);
    key(Qt::Key_Home, Qt::ControlModifier);
    key(Qt::Key_Right);
    key(Qt::Key_Right);
    key(Qt::Key_4); // r1c3, empty in the puzzle
    ASSERT_EQ(Board[2][0].Value, 4);
    EXPECT_EQ(pictureMismatches(), "");
    key(Qt::Key_5, Qt::ControlModifier); // the givens' 5s highlighted, r1c1 among them
    EXPECT_EQ(pictureMismatches(), "");
    const QRgb board = boardFaceColor().rgb();
    EXPECT_NE(given_ink::on(board), qRgb(0, 0, 0));
    for (const QRgb face : { board, highlight_faces::facesOf(0, QPoint(0, 0))(0, 0),
             highlight_faces::facesOf(5)(0, 0), highlight_faces::facesOf(5, QPoint(0, 0))(0, 0) })
        EXPECT_GE(readable_ink::contrast(given_ink::on(face), face), 4.5) << std::hex << face;
}

// The same digits from a board file are the user's own, drawn as they always were.
TEST_F(GivenTest, ABoardFilesDigitsLookAsEver)
{
    const std::string boardFile = saved("board.txt");
    openDialog->answer = QString::fromStdString(dir.file("board.txt"));
    click("Button4");
    givens = {}; // a board file tells no givens
    EXPECT_EQ(pictureMismatches(), "");
    key(Qt::Key_Home, Qt::ControlModifier);
    key(Qt::Key_9);
    EXPECT_EQ(Board[0][0].Value, 9);
}

} // namespace
