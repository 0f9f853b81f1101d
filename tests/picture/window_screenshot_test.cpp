// A screenshot of this program's own window, with every pencil mark on,
// reads back as the puzzle pasted into it.
#include "form_fixture.h"
#include "test_pictures.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QPainter>

namespace {

class WindowScreenshot : public FormTest
{
protected:
    void paste(const QString &text)
    {
        form->setFocus();
        QGuiApplication::clipboard()->setText(text);
        QTest::keyClick(form.get(), Qt::Key_V, Qt::ControlModifier);
    }
};

std::array<int, 81> digitsOf(const char *puzzle)
{
    std::array<int, 81> digits {};
    for (int cell = 0; cell < 81; ++cell)
        digits[cell] = puzzle[cell] == '.' ? 0 : puzzle[cell] - '0';
    return digits;
}

TEST_F(WindowScreenshot, ReadsTheGivensBesideThePencilMarks)
{
    paste(Puzzle);
    click("Button5"); // Moznosti: every empty cell's marks on
    const QImage screenshot = form->grab().toImage();
    const auto reading = picture::readPuzzle(test_pictures::greyImageOf(screenshot));
    ASSERT_TRUE(reading.has_value());
    EXPECT_EQ(reading->digits, digitsOf(Puzzle));
    EXPECT_EQ(reading->unclear, std::vector<int> {});
}

// The window on a dark desktop, beside a page of text: the board's outline
// meets the window's edge at the top and left.
TEST_F(WindowScreenshot, ReadsTheWindowOnADesktop)
{
    paste(Puzzle);
    click("Button5");
    QImage desktop(1280, 800, QImage::Format_RGB32);
    desktop.fill(QColor(58, 110, 165));
    {
        QPainter painter(&desktop);
        painter.drawImage(700, 40, test_pictures::drawTextPage(test_pictures::PictureStyle {}));
        painter.drawImage(60, 90, form->grab().toImage());
    }
    const auto reading = picture::readPuzzle(test_pictures::greyImageOf(desktop));
    ASSERT_TRUE(reading.has_value());
    EXPECT_EQ(reading->digits, digitsOf(Puzzle));
}

TEST_F(WindowScreenshot, ReadsAnEmptyBoardAsEmpty)
{
    click("Button1"); // Kresli: the board drawn, every pencil mark off, in yellow
    const auto reading = picture::readPuzzle(test_pictures::greyImageOf(form->grab().toImage()));
    ASSERT_TRUE(reading.has_value());
    EXPECT_EQ(reading->digits, (std::array<int, 81> {}));
    EXPECT_EQ(reading->unclear, std::vector<int> {});
}

TEST_F(WindowScreenshot, FindsNoGridBeforeTheBoardIsDrawn)
{
    EXPECT_FALSE(picture::readPuzzle(test_pictures::greyImageOf(form->grab().toImage())));
}

} // namespace
