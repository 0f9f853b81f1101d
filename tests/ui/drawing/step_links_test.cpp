// A step's links drawn over the board, checked against where the layout says
// they run: from the edge of one candidate's square to the edge of the
// other's, on the line between their centres; solid or dashed, an arrowhead
// at the end; on the faces of light and dark themes, at scales 1 and 2.
#include "drawing/board_geometry.h"
#include "drawing/step_links.h"
#include "readable_ink.h"
#include "window_style.h"

#include <QApplication>
#include <QPalette>

#include <gtest/gtest.h>

#include <cmath>

namespace {

struct LinkTheme
{
    const char *name;
    QColor face; // the theme's button face; the board takes its own from it
    double scale;
};

void PrintTo(const LinkTheme &theme, std::ostream *out)
{
    *out << theme.name;
}

// Cell (0..80) and digit as the board names them: row by row, squares 1 2 3 / 4 5 6 / 7 8 9.
QPointF centreOf(int cell, int digit)
{
    const double s = SubCellSize;
    return { (cell % 9 * 3 + (digit - 1) % 3 + 0.5) * s,
        (cell / 9 * 3 + (digit - 1) / 3 + 0.5) * s };
}

class LinkDrawing : public ::testing::TestWithParam<LinkTheme>
{
protected:
    LinkDrawing()
        : saved_(QGuiApplication::palette())
    {
        QPalette theme = saved_;
        for (QPalette::ColorRole role : { QPalette::Button, QPalette::Window, QPalette::Base })
            theme.setColor(role, GetParam().face);
        QApplication::setPalette(theme);
        const int side = int(std::ceil(BoardImagePixels * GetParam().scale));
        blank_ = QImage(side, side, QImage::Format_RGB32);
        blank_.setDevicePixelRatio(GetParam().scale);
        blank_.fill(boardFaceColor());
    }
    ~LinkDrawing() override { QApplication::setPalette(saved_); }

    // The pixel at a logical point.
    static QRgb at(const QImage &image, QPointF point)
    {
        const double r = image.devicePixelRatio();
        return image.pixel(int(std::floor(point.x() * r)), int(std::floor(point.y() * r)));
    }
    bool inked(const QImage &image, QPointF point) const
    {
        const QRgb ink = linkInkColor().rgb();
        const QRgb seen = at(image, point);
        return std::abs(qRed(seen) - qRed(ink)) + std::abs(qGreen(seen) - qGreen(ink))
            + std::abs(qBlue(seen) - qBlue(ink))
            < 90;
    }

    QPalette saved_;
    QImage blank_;
};

// The share of inked points along the middle of a link, and the gaps between them.
struct Along
{
    double inkedShare;
    int gaps;
};

TEST_P(LinkDrawing, AStrongLinkIsSolidFromSquareEdgeToEdgeWithAnArrowhead)
{
    // r1c1's 5 to r5c5's 5: a diagonal, square (1, 1) to square (13, 13).
    const StepLink link { 0, 5, 40, 5, true };
    const QImage drawn = withLinks(blank_, { link });
    const QPointF from = centreOf(0, 5), to = centreOf(40, 5);
    const QPointF unit = (to - from) / std::hypot(to.x() - from.x(), to.y() - from.y());
    const QPointF across(-unit.y(), unit.x());
    const double edge = SubCellSize / 2.0 / std::abs(unit.x()); // 45 degrees: x and y alike
    const QPointF start = from + unit * edge, end = to - unit * edge;
    const double length = std::hypot(end.x() - start.x(), end.y() - start.y());
    for (double t = 3; t < length - ArrowLength - 2; t += 1) {
        EXPECT_TRUE(inked(drawn, start + unit * t)) << "on the line at " << t;
        EXPECT_FALSE(inked(drawn, start + unit * t + across * 5)) << "beside it at " << t;
    }
    EXPECT_FALSE(inked(drawn, from)) << "the square's own centre, its digit, stays clear";
    EXPECT_FALSE(inked(drawn, to));
    // The arrowhead, wider than the pen, just before the tip; none at the line's start.
    EXPECT_TRUE(inked(drawn, end - unit * 6 + across * 1.8));
    EXPECT_TRUE(inked(drawn, end - unit * 6 - across * 1.8));
    EXPECT_FALSE(inked(drawn, start + unit * 4 + across * 2.5));
    EXPECT_GE(readable_ink::contrast(linkInkColor().rgb(), boardFaceColor().rgb()), 4.5);
}

TEST_P(LinkDrawing, AWeakLinkIsDashedAlongTheRowBetweenItsSquares)
{
    // r2c1's 4 to r2c5's 6: along the row of squares 4, from square (0, 4) to (14, 4).
    const QImage drawn = withLinks(blank_, { StepLink { 9, 4, 13, 6, false } });
    const QPointF from = centreOf(9, 4), to = centreOf(13, 6);
    const double start = from.x() + SubCellSize / 2.0, end = to.x() - SubCellSize / 2.0;
    Along along { 0, 0 };
    int samples = 0;
    bool wasInked = true;
    for (double x = start + 0.5; x < end - ArrowLength - 1; x += 0.5, ++samples) {
        const bool on = inked(drawn, { x, from.y() });
        along.inkedShare += on;
        along.gaps += wasInked && !on;
        wasInked = on;
        EXPECT_FALSE(inked(drawn, { x, from.y() + 5 })) << "beside the line at " << x;
    }
    along.inkedShare /= samples;
    const double period = (DashLength + GapLength) * LinkPenWidth;
    EXPECT_NEAR(along.inkedShare, double(DashLength) / (DashLength + GapLength), 0.15);
    EXPECT_GE(along.gaps, int((end - start - ArrowLength) / period) - 1);
    EXPECT_TRUE(inked(drawn, { end - 6, from.y() + 1.8 })) << "the arrowhead";
    EXPECT_FALSE(inked(drawn, { end + 2, from.y() })) << "nothing inside the last square";
}

TEST_P(LinkDrawing, NoLinkLeavesThePictureAsItWas)
{
    EXPECT_EQ(withLinks(blank_, {}), blank_);
}

INSTANTIATE_TEST_SUITE_P(Themes, LinkDrawing,
    ::testing::Values(LinkTheme { "LightAt1", QColor(239, 239, 239), 1.0 },
        LinkTheme { "LightAt2", QColor(239, 239, 239), 2.0 },
        LinkTheme { "DarkAt1", QColor(53, 53, 53), 1.0 },
        LinkTheme { "DarkAt2", QColor(53, 53, 53), 2.0 }),
    [](const auto &info) { return info.param.name; });

} // namespace
