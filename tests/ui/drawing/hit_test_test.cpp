// Where a press lands: the cell and candidate square under a point of the
// board, a pure function of the layout's sizes.
#include "drawing/hit_test.h"

#include <QPoint>

#include <gtest/gtest.h>

#include <optional>

namespace {

// A point in board pixels and the hit expected there, where nullopt means off the board.
struct HitCase
{
    QPoint at;
    std::optional<THit> hit;
};

class HitTestTable : public ::testing::TestWithParam<HitCase>
{ };

TEST_P(HitTestTable, FindsCellAndSquare)
{
    const std::optional<THit> hit = HitTest(GetParam().at.x(), GetParam().at.y());
    // Presence must agree first, and ASSERT ends the test, so an absent hit is never dereferenced.
    ASSERT_EQ(hit.has_value(), GetParam().hit.has_value());
    if (hit) {
        EXPECT_EQ(hit->Col, GetParam().hit->Col);
        EXPECT_EQ(hit->Row, GetParam().hit->Row);
        EXPECT_EQ(hit->Digit, GetParam().hit->Digit);
    }
}

// The rows imply 60-pixel cells cut into 20-pixel squares: (140, 430) is column 2, row 7, at (20,
// 10) inside that cell, so it gives digit 2. A coordinate of 540 is already off the board.
INSTANTIATE_TEST_SUITE_P(Points, HitTestTable,
    ::testing::Values(HitCase { { 130, 75 }, THit { 2, 1, 1 } },
        HitCase { { 179, 119 }, THit { 2, 1, 9 } }, HitCase { { 0, 0 }, THit { 0, 0, 1 } },
        HitCase { { 60, 0 }, THit { 1, 0, 1 } }, HitCase { { 59, 59 }, THit { 0, 0, 9 } },
        HitCase { { 140, 430 }, THit { 2, 7, 2 } }, HitCase { { 539, 539 }, THit { 8, 8, 9 } },
        HitCase { { 540, 10 }, std::nullopt }, HitCase { { 10, 540 }, std::nullopt },
        HitCase { { -1, 10 }, std::nullopt }, HitCase { { 10, -1 }, std::nullopt },
        HitCase { { 5000, 5000 }, std::nullopt }));

} // namespace
