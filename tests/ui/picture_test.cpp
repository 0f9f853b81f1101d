// A puzzle from a picture: what the window does with a picture that holds no
// grid, and with what is no picture, whatever the reader of puzzles can read.
#include "board_file.h"
#include "drawn_puzzle.h"
#include "form_fixture.h"
#include "modal_watch.h"
#include "puzzle_from_picture.h"
#include "temp_dir.h"

#include <QBuffer>
#include <QClipboard>
#include <QGuiApplication>
#include <QUrl>

#include <string>

namespace {

// Compared whole with each message box's text, so any rewording of the window's no-grid message
// fails every case of PictureWithoutAGrid.
const QString NoGrid = "No Sudoku grid was found in the picture.";

// A page of words and a ring: a picture, but of no puzzle.
QImage pictureWithoutAGrid()
{
    // A white 400x300 page with wrapped prose and a circle drawn with a 4-pixel pen: there is real
    // ink for the reader to find, but no ruled grid.
    QImage page(400, 300, QImage::Format_RGB32);
    page.fill(Qt::white);
    QPainter painter(&page);
    QFont font(QStringLiteral("DejaVu Serif"));
    font.setPixelSize(18);
    painter.setFont(font);
    painter.drawText(QRect(20, 20, 360, 120), Qt::TextWordWrap,
        QStringLiteral("Dear reader, there is no puzzle today; the crossword is on page 12."));
    painter.setPen(QPen(Qt::black, 4));
    painter.drawEllipse(QPoint(200, 210), 60, 60);
    return page;
}

// Encodes the image as PNG in memory, so the bytes can be written to a file by dir.write or cut
// short to make a damaged file.
std::string pngBytes(const QImage &image)
{
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "PNG");
    return bytes.toStdString();
}

class PictureTest : public FormTest
{
protected:
    // The clipboard is cleared so nothing left from another test can be pasted. The snapshots are
    // taken after the click on Button1, so whatever that click does to the board and its picture
    // is part of the baseline.
    PictureTest()
    {
        QGuiApplication::clipboard()->clear();
        form->setFocus();
        Board[2][7].Value = 4;
        Board[6][1].Candidates[3] = 1;
        click("Button1");
        before = Board;
        drawn = form->boardImage();
    }
    void pasteKey() const { QTest::keyClick(form.get(), Qt::Key_V, Qt::ControlModifier); }
    // The board, its picture and its history as they were before the test's gesture.
    void expectNothingChanged(const char *what) const
    {
        EXPECT_TRUE(boardIs(before)) << what;
        EXPECT_EQ(form->boardImage(), drawn) << what;
        EXPECT_FALSE(form->game().canUndo()) << what;
    }
    // Used with drop false and then true on the same data at 619 and 621, and both calls must
    // return false for data the window refuses.
    bool drag(const QMimeData &dragged, bool drop) const
    {
        return drawn_puzzle::dragOnto(form->windowHandle(), dragged, drop);
    }

    TempDir dir;
    TBoard before {};
    QImage drawn;
};

// Declared ahead because NoGridCase holds a pointer to one of its member functions, and the class
// itself takes NoGridCase as its parameter.
class PictureWithoutAGrid;

struct NoGridCase
{
    const char *name;
    // Hands the picture to the window the way the case names.
    void (PictureWithoutAGrid::*give)(const QImage &);
};

// Lets gtest print a failing parameter by its name rather than as raw bytes holding a member
// pointer.
void PrintTo(const NoGridCase &way, std::ostream *out)
{
    *out << way.name;
}

class PictureWithoutAGrid : public PictureTest, public ::testing::WithParamInterface<NoGridCase>
{
public:
    void giveOnClipboard(const QImage &picture)
    {
        QGuiApplication::clipboard()->setImage(picture);
        pasteKey();
    }
    // Each call writes the file again as page.png, so the dialog's answer always names a file that
    // holds this picture.
    void giveByLoad(const QImage &picture)
    {
        openDialog->answer = QString::fromStdString(dir.write("page.png", pngBytes(picture)));
        click("Button4");
    }
    // Events are processed after the drop, so anything it posts, such as a message box, appears
    // inside watchForMessageBox's call.
    void giveAsDroppedFile(const QImage &picture)
    {
        QMimeData dropped;
        dropped.setUrls({ QUrl::fromLocalFile(
            QString::fromStdString(dir.write("page.png", pngBytes(picture)))) });
        EXPECT_TRUE(drag(dropped, true));
        QApplication::processEvents();
    }
    void giveAsDroppedImage(const QImage &picture)
    {
        QMimeData dropped;
        dropped.setImageData(picture);
        EXPECT_TRUE(drag(dropped, true));
        QApplication::processEvents();
    }
};

TEST_P(PictureWithoutAGrid, ChangesNothingAndSaysSo)
{
    const QImage picture = pictureWithoutAGrid();
    // The member function named by the case is called on this fixture, so every way of giving the
    // picture meets the same checks.
    const auto seen = watchForMessageBox([&] { (this->*GetParam().give)(picture); });
    ASSERT_TRUE(seen.has_value());
    EXPECT_EQ(seen->text, NoGrid);
    EXPECT_EQ(seen->icon, QMessageBox::Critical);
    expectNothingChanged(GetParam().name);
    // A busy cursor that was set and never restored would leave one on the override stack, and the
    // result here would not be nullptr.
    EXPECT_EQ(QGuiApplication::overrideCursor(), nullptr) << "the busy cursor is gone";
}

INSTANTIATE_TEST_SUITE_P(EveryWay, PictureWithoutAGrid,
    ::testing::Values(NoGridCase { "Clipboard", &PictureWithoutAGrid::giveOnClipboard },
        NoGridCase { "Load", &PictureWithoutAGrid::giveByLoad },
        NoGridCase { "DroppedFile", &PictureWithoutAGrid::giveAsDroppedFile },
        NoGridCase { "DroppedImage", &PictureWithoutAGrid::giveAsDroppedImage }),
    [](const auto &info) { return std::string(info.param.name); });

TEST_F(PictureTest, TextOnTheClipboardIsPastedAsTextEvenBesideAPicture)
{
    // Allocated with new because QClipboard::setMimeData takes ownership of the data.
    auto *both = new QMimeData;
    both->setText(Puzzle);
    both->setImageData(pictureWithoutAGrid());
    QGuiApplication::clipboard()->setMimeData(both);
    EXPECT_FALSE(watchForMessageBox([&] { pasteKey(); }).has_value());
    EXPECT_TRUE(boardIs(drawn_puzzle::boardOf(Puzzle)));

    // The board is set back directly rather than by undo, so the prose half of the test starts
    // from the same board.
    Board = before;
    auto *prose = new QMimeData;
    prose->setText("Dear reader");
    prose->setImageData(pictureWithoutAGrid());
    QGuiApplication::clipboard()->setMimeData(prose);
    const auto seen = watchForMessageBox([&] { pasteKey(); });
    ASSERT_TRUE(seen.has_value());
    EXPECT_TRUE(seen->text.startsWith("The text is not a puzzle: ")) << seen->text.toStdString();
}

TEST_F(PictureTest, LoadTakesABoardFileForABoardFileWhateverItsName)
{
    TBoard stored = drawn_puzzle::boardOf(Puzzle);
    stored[5][5].Candidates[6] = 1;
    openDialog->answer = QString::fromStdString(dir.write("board.png", formatBoardFile(stored)));
    EXPECT_FALSE(watchForMessageBox([&] { click("Button4"); }).has_value());
    EXPECT_TRUE(boardIs(stored));
    EXPECT_FALSE(form->game().givenAt(0, 0)) << "a board file tells no givens";
}

// A file that only looks like a picture by its name or its first bytes is
// refused as before: with the board file's own message.
TEST_F(PictureTest, LoadOfADamagedPictureShowsTheBoardFilesOwnError)
{
    // Keeps only the first 60 bytes: more than the 8-byte PNG signature and the 25-byte header
    // chunk, but too few for any image data. The file looks like a PNG from its start, yet it
    // cannot be decoded.
    std::string damaged = pngBytes(pictureWithoutAGrid());
    damaged.resize(60);
    for (const auto &[name, bytes] : { std::pair { "cut.png", damaged },
             std::pair { "letter.png", std::string("Dear reader\r\n") } }) {
        openDialog->answer = QString::fromStdString(dir.write(name, bytes));
        const auto seen = watchForMessageBox([&] { click("Button4"); });
        ASSERT_TRUE(seen.has_value()) << name;
        // This ending is the board-file reader's parse error, so both files must have been read as
        // board files and not as pictures.
        EXPECT_TRUE(seen->text.endsWith("' is not a valid integer value."))
            << seen->text.toStdString();
        expectNothingChanged(name);
    }
}

TEST_F(PictureTest, DroppingWhatIsNoPictureIsRefusedAndChangesNothing)
{
    QMimeData text;
    text.setText(Puzzle);
    QMimeData boardFile;
    boardFile.setUrls({ QUrl::fromLocalFile(QString::fromStdString(
        dir.write("board.png", formatBoardFile(drawn_puzzle::boardOf(Puzzle))))) });
    QMimeData remote;
    // A URL that is not a local file. It is refused like text and a board file.
    remote.setUrls({ QUrl("https://example.invalid/puzzle.png") });
    for (const auto &[name, dropped] : { std::pair { "text", &text },
             std::pair { "board file", &boardFile }, std::pair { "remote picture", &remote } }) {
        EXPECT_FALSE(drag(*dropped, false)) << name;
        const auto seen = watchForMessageBox([&] {
            EXPECT_FALSE(drag(*dropped, true)) << name;
            QApplication::processEvents();
        });
        EXPECT_FALSE(seen.has_value()) << name;
        expectNothingChanged(name);
    }
}

struct UnclearCase
{
    // Each index is row * 9 + column, counted from 0. For example, 29 = 3 * 9 + 2 is r4c3, 54 = 6
    // * 9 + 0 is r7c1, and 80 is r9c9.
    std::vector<int> cells; // 0-80, row by row
    const char *text;
};

class UnclearCellsText : public ::testing::TestWithParam<UnclearCase>
{ };

TEST_P(UnclearCellsText, NamesTheCellsByRowAndColumnAndJoinsThem)
{
    // Each name is written as r<row>c<column>. One name stands alone, two are joined by "and", and
    // three are separated by commas with "and" before the last.
    EXPECT_EQ(unclearCellsText(GetParam().cells), QString(GetParam().text));
}

INSTANTIATE_TEST_SUITE_P(Lists, UnclearCellsText,
    ::testing::Values(UnclearCase { { 29 }, "Check r4c3 against the picture." },
        UnclearCase { { 29, 54 }, "Check r4c3 and r7c1 against the picture." },
        UnclearCase { { 0, 29, 80 }, "Check r1c1, r4c3 and r9c9 against the picture." }));

} // namespace
