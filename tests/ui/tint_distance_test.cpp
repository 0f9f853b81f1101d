// The tints of the cursor, the highlight and a shown step, and the colours
// a user paints in, told apart at a glance: every two of them, and the board's face, at least 10
// apart in CIELAB (CIE76 ΔE; the user's report had 4), with black, and a step's red and green,
// at 4.5:1 on each, on a light and a dark theme.
#include "board_colours.h"
#include "highlight_faces.h"
#include "paint_colours.h"
#include "step_faces.h"
#include "window_style.h"

#include <QApplication>
#include <QPalette>

#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <string>
#include <vector>

namespace {

constexpr double LeastDistance = 10;

// CIELAB of an sRGB colour under D65, worked out here on its own.
std::array<double, 3> labOf(QRgb colour)
{
    const auto linear = [](int channel) {
        const double c = channel / 255.0;
        return c <= 0.04045 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4);
    };
    const double r = linear(qRed(colour)), g = linear(qGreen(colour)), b = linear(qBlue(colour));
    const auto f = [](double t) {
        constexpr double Delta = 6.0 / 29;
        return t > Delta * Delta * Delta ? std::cbrt(t) : t / (3 * Delta * Delta) + 4.0 / 29;
    };
    const double x = f((0.4124 * r + 0.3576 * g + 0.1805 * b) / 0.95047);
    const double y = f(0.2126 * r + 0.7152 * g + 0.0722 * b);
    const double z = f((0.0193 * r + 0.1192 * g + 0.9505 * b) / 1.08883);
    return { 116 * y - 16, 500 * (x - y), 200 * (y - z) };
}

double distance(QRgb a, QRgb b)
{
    const auto la = labOf(a);
    const auto lb = labOf(b);
    return std::hypot(la[0] - lb[0], la[1] - lb[1], la[2] - lb[2]);
}

struct TintTheme
{
    const char *name;
    QColor face, highlight;
};

struct NamedFace
{
    std::string name;
    QRgb expected; // from the rules of the look, worked out in the test
    QRgb drawn; // what the window's style gives
};

class TintDistance : public ::testing::TestWithParam<TintTheme>
{
protected:
    TintDistance()
        : saved_(QGuiApplication::palette())
    {
        QPalette theme = saved_;
        for (QPalette::ColorRole role : { QPalette::Button, QPalette::Window, QPalette::Base })
            theme.setColor(role, GetParam().face);
        theme.setColor(QPalette::Highlight, GetParam().highlight);
        QApplication::setPalette(theme);
    }
    ~TintDistance() override { QApplication::setPalette(saved_); }

    static std::vector<NamedFace> faces()
    {
        using namespace highlight_faces;
        const QRgb board = boardFaceColor().rgb();
        const QRgb highlight = GetParam().highlight.rgb();
        const QRgb mark = mixed(board, highlight, MarkTint);
        const QRgb digit = mixed(board, highlight, DigitTint);
        const QRgb cursor = highlightTurned(180);
        using HT = HighlightTint;
        return { { "board", board, cellFaceColor(HT::None, false).rgb() },
            { "mark", mark, cellFaceColor(HT::Mark, false).rgb() },
            { "digit", digit, cellFaceColor(HT::Digit, false).rgb() },
            { "cursor", mixed(board, cursor, CursorTint), cursorFaceColor().rgb() },
            { "cursor on mark", mixed(mark, cursor, CursorTint),
                cellFaceColor(HT::Mark, true).rgb() },
            { "cursor on digit", mixed(digit, cursor, CursorTint),
                cellFaceColor(HT::Digit, true).rgb() },
            { "pattern", step_faces::towards(step_faces::PatternTurn, 0.35),
                patternFaceColor().rgb() },
            { "strong node", step_faces::towards(step_faces::StrongTurn, 0.45),
                nodeFaceColor(NodeTint::Strong).rgb() },
            { "weak node", step_faces::towards(step_faces::WeakTurn, 0.45),
                nodeFaceColor(NodeTint::Weak).rgb() } };
    }

private:
    QPalette saved_;
};

TEST_P(TintDistance, EveryTwoFacesDifferAtAGlance)
{
    const std::vector<NamedFace> all = faces();
    for (const NamedFace &face : all)
        EXPECT_EQ(QColor(face.drawn).name(), QColor(face.expected).name()) << face.name;
    for (std::size_t i = 0; i < all.size(); ++i)
        for (std::size_t j = i + 1; j < all.size(); ++j)
            EXPECT_GE(distance(all[i].expected, all[j].expected), LeastDistance)
                << all[i].name << " and " << all[j].name;
}

TEST_P(TintDistance, BlackRedAndGreenReadOnEveryFace)
{
    for (const NamedFace &face : faces()) {
        EXPECT_GE(step_faces::contrast(face.expected, qRgb(0, 0, 0)), 4.5) << face.name;
        const QRgb red = step_faces::readableOn(qRgb(210, 0, 0), face.expected);
        const QRgb green = step_faces::readableOn(qRgb(0, 130, 0), face.expected);
        EXPECT_NE(red, qRgb(0, 0, 0)) << face.name << ": still red";
        EXPECT_NE(green, qRgb(0, 0, 0)) << face.name << ": still green";
        EXPECT_EQ(struckInkColor(QColor(face.expected)).rgb(), red) << face.name;
        EXPECT_EQ(placedInkColor(QColor(face.expected)).rgb(), green) << face.name;
        EXPECT_GE(step_faces::contrast(red, face.expected), 4.5) << face.name;
        EXPECT_GE(step_faces::contrast(green, face.expected), 4.5) << face.name;
    }
}

// The colours a user paints in, each pair's two apart from each other, from
// the other pairs and from every tint of the theme.
TEST_P(TintDistance, PaintedColoursDifferAtAGlance)
{
    const std::vector<NamedFace> tints = faces();
    for (int a = 1; a <= ColourCount; ++a) {
        for (int b = a + 1; b <= ColourCount; ++b)
            EXPECT_GE(distance(paintColor(a).rgb(), paintColor(b).rgb()), LeastDistance)
                << colourName(a).toStdString() << " and " << colourName(b).toStdString();
        for (const NamedFace &tint : tints)
            EXPECT_GE(distance(paintColor(a).rgb(), tint.expected), LeastDistance)
                << colourName(a).toStdString() << " and " << tint.name;
    }
}

// Every ink at 4.5:1 (WCAG 2) on each painted colour, under the highlight's
// tints and the cursor's as the rules of the look lay them over it, and each
// ink still of its own hue.
TEST_P(TintDistance, EveryInkReadsOnEveryPaintedColour)
{
    using highlight_faces::mixed;
    const QRgb highlight = GetParam().highlight.rgb();
    const QRgb cursor = highlight_faces::highlightTurned(180);
    using HT = HighlightTint;
    const std::pair<HT, double> tints[] = { { HT::None, 0 },
        { HT::Mark, highlight_faces::MarkTint }, { HT::Digit, highlight_faces::DigitTint } };
    for (int colour = 1; colour <= ColourCount; ++colour)
        for (const auto &[tint, amount] : tints)
            for (const bool cursorHere : { false, true }) {
                const std::string name = colourName(colour).toStdString() + " tint "
                    + std::to_string(amount) + (cursorHere ? " cursor" : "");
                const QRgb highlighted = mixed(paintColor(colour).rgb(), highlight, amount);
                const QRgb face = cursorHere
                    ? mixed(highlighted, cursor, highlight_faces::CursorTint)
                    : highlighted;
                ASSERT_EQ(QColor(cellFaceColor(tint, cursorHere, paintColor(colour))).name(),
                    QColor(face).name())
                    << name;
                EXPECT_GE(step_faces::contrast(face, qRgb(0, 0, 0)), 4.5) << name;
                const QRgb inks[] = { struckInkColor(QColor(face)).rgb(),
                    placedInkColor(QColor(face)).rgb(), givenInkColor(QColor(face)).rgb() };
                for (const QRgb ink : inks) {
                    EXPECT_GE(step_faces::contrast(ink, face), 4.5) << name;
                    EXPECT_NE(ink, qRgb(0, 0, 0)) << name << ": an ink gone black";
                }
            }
}

// Qt's own light palette; a dark one, whose board is drawn on the light stand-in.
INSTANTIATE_TEST_SUITE_P(Themes, TintDistance,
    ::testing::Values(TintTheme { "Light", QColor(239, 239, 239), QColor(48, 140, 198) },
        TintTheme { "Dark", QColor(53, 53, 53), QColor(42, 130, 218) },
        TintTheme { "DarkBlueGreen", QColor(49, 54, 59), QColor(61, 174, 233) }),
    [](const auto &info) { return info.param.name; });

} // namespace
