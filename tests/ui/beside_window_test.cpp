#include "beside_window.h"

#include <gtest/gtest.h>

namespace {

struct BesideCase
{
    const char *name;
    QRect screen;
    QRect mainFrame;
    QRect expected; // worked out by hand, 8 pixels apart
};

class BesideWindow : public ::testing::TestWithParam<BesideCase>
{ };

TEST_P(BesideWindow, TakesTheFirstSideWhereItFitsElseTheOneShowingMost)
{
    const BesideCase &c = GetParam();
    EXPECT_EQ(besideWindow(c.mainFrame, QSize(400, 580), c.screen), c.expected);
}

INSTANTIATE_TEST_SUITE_P(Sides, BesideWindow,
    ::testing::Values(
        // The program's window where it opens, on a laptop's screen.
        BesideCase {
            "Right", QRect(0, 0, 1366, 768), QRect(239, 158, 697, 580), QRect(944, 158, 400, 580) },
        BesideCase {
            "Left", QRect(0, 0, 1366, 768), QRect(800, 100, 500, 580), QRect(392, 100, 400, 580) },
        // Too near the screen's bottom: moved up along the side, as far as the screen needs.
        BesideCase { "RightRaised", QRect(0, 0, 1366, 768), QRect(239, 300, 697, 580),
            QRect(944, 188, 400, 580) },
        BesideCase {
            "Below", QRect(0, 0, 1000, 1400), QRect(300, 0, 500, 600), QRect(300, 608, 400, 580) },
        // On an 800x600 screen nothing fits: the left side shows 231 columns of 580 rows,
        // more than the 150 rows above.
        BesideCase { "ShowsMost", QRect(0, 0, 800, 600), QRect(239, 158, 697, 580),
            QRect(-169, 20, 400, 580) }),
    [](const auto &info) { return std::string(info.param.name); });

} // namespace
