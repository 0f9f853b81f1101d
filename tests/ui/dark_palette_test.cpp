// The board under a dark theme: drawn on a light stand-in wherever black on
// the theme's button face would be hard to read; the controls keep the theme.
#include "form_fixture.h"
#include "layout_expectation.h"
#include "window_style.h"

#include <QClipboard>
#include <QPalette>

#include <cmath>

namespace {

// WCAG 2's contrast ratio, worked out here on its own.
double luminance(QRgb colour)
{
    const auto linear = [](int channel) {
        const double c = channel / 255.0;
        return c <= 0.04045 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4);
    };
    return 0.2126 * linear(qRed(colour)) + 0.7152 * linear(qGreen(colour))
        + 0.0722 * linear(qBlue(colour));
}

double contrast(QRgb a, QRgb b)
{
    const double la = luminance(a);
    const double lb = luminance(b);
    return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

QPalette paletteWithButtonFace(QColor face)
{
    QPalette palette = QGuiApplication::palette();
    for (QPalette::ColorRole role : { QPalette::Button, QPalette::Window, QPalette::Base })
        palette.setColor(role, face);
    for (QPalette::ColorRole role : { QPalette::ButtonText, QPalette::WindowText, QPalette::Text })
        palette.setColor(role, Qt::white);
    return palette;
}

const QColor DarkFace(53, 53, 53);

// The application's palette for as long as it lives.
class ApplicationPalette
{
public:
    explicit ApplicationPalette(const QPalette &palette)
        : saved_(QGuiApplication::palette())
    {
        QApplication::setPalette(palette);
    }
    ~ApplicationPalette() { QApplication::setPalette(saved_); }

private:
    QPalette saved_;
};

// The window made and shown under a dark palette; the palette goes after it.
class DarkPaletteTest : private ApplicationPalette, public FormTest
{
protected:
    DarkPaletteTest()
        : ApplicationPalette(paletteWithButtonFace(DarkFace))
    { }

    // The board's background: what fills a cell away from its texts and lines.
    QRgb boardBackground() const { return form->boardImage().pixel(QPoint(5, CellPixels / 2)); }
    // A change of theme as a running program sees it: Qt tells every window
    // from its event loop, which the tests do not run.
    void changeTheme(QColor face) const
    {
        QApplication::setPalette(paletteWithButtonFace(face));
        QEvent change(QEvent::ApplicationPaletteChange);
        QApplication::sendEvent(form.get(), &change);
    }
};

TEST_F(DarkPaletteTest, TheBoardsBackgroundDigitsAndLinesReachTheContrast)
{
    Board[2][7].Value = 7;
    Board[4][4].Candidates[5] = 1;
    click("Button1");
    const QRgb background = boardBackground();
    EXPECT_GE(contrast(background, qRgb(0, 0, 0)), 4.5);
    EXPECT_GE(contrast(background, DarkFace.rgb()), 4.5) << "the board still looks dark";
    // Every edge, digit and mark black on that background, where the layout puts them.
    EXPECT_EQ(layoutMismatches(form->boardImage(), Board, background), "");
}

// On the light stand-in a pasted puzzle's givens keep their readable blue.
TEST_F(DarkPaletteTest, APastedPuzzlesGivensKeepTheirInk)
{
    form->setFocus();
    QGuiApplication::clipboard()->setText(Puzzle);
    QTest::keyClick(form.get(), Qt::Key_V, Qt::ControlModifier);
    givens = given_ink::ofPuzzle(Puzzle);
    EXPECT_EQ(pictureMismatches(), "");
    const QRgb background = boardBackground();
    EXPECT_NE(given_ink::on(background), qRgb(0, 0, 0));
    EXPECT_GE(contrast(given_ink::on(background), background), 4.5);
}

TEST_F(DarkPaletteTest, TheControlsKeepTheTheme)
{
    EXPECT_EQ(form->palette().color(QPalette::Window), DarkFace);
    EXPECT_EQ(control<QPushButton>("Button1")->palette().color(QPalette::Button), DarkFace);
    EXPECT_EQ(control<QLineEdit>("Edit1")->palette().color(QPalette::Base), DarkFace);
}

TEST_F(DarkPaletteTest, ADrawnBoardFollowsAChangeOfTheme)
{
    click("Button1");
    const QRgb standIn = boardBackground();
    changeTheme(QColor(220, 225, 230));
    EXPECT_EQ(boardBackground(), qRgb(220, 225, 230));
    EXPECT_EQ(form->palette().color(QPalette::Window), QColor(220, 225, 230));
    EXPECT_EQ(layoutMismatches(form->boardImage(), Board, qRgb(220, 225, 230)), "");
    changeTheme(DarkFace);
    EXPECT_EQ(boardBackground(), standIn);
}

struct FaceCase
{
    QColor buttonFace;
    bool kept; // black on it reaches 4.5:1
};

void PrintTo(const FaceCase &face, std::ostream *out)
{
    *out << face.buttonFace.name().toStdString();
}

class BoardFaceTable : public ::testing::TestWithParam<FaceCase>
{ };

// Faces on either side of the threshold, worked out by hand: grey 118 gives
// 4.62:1 against black, grey 115 gives 4.43:1.
TEST_P(BoardFaceTable, KeepsAReadableFaceAndStandsInForAnother)
{
    const ApplicationPalette palette(paletteWithButtonFace(GetParam().buttonFace));
    const QColor face = boardFaceColor();
    if (GetParam().kept) {
        EXPECT_EQ(face, GetParam().buttonFace);
    } else {
        EXPECT_NE(face, GetParam().buttonFace);
        EXPECT_GE(contrast(face.rgb(), qRgb(0, 0, 0)), 4.5);
    }
}

INSTANTIATE_TEST_SUITE_P(Faces, BoardFaceTable,
    ::testing::Values(FaceCase { QColor(240, 240, 240), true },
        FaceCase { QColor(118, 118, 118), true }, FaceCase { QColor(115, 115, 115), false },
        FaceCase { QColor(53, 53, 53), false }, FaceCase { QColor(0, 0, 255), false },
        FaceCase { QColor(255, 255, 0), true }, FaceCase { QColor(0, 0, 0), false }));

} // namespace
