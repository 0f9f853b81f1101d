#include "generator.h"
#include "puzzle_dealer.h"

#include <QElapsedTimer>
#include <QTest>

#include <gtest/gtest.h>

namespace {

// Far above the dealer's own wait, far below the generation's length.
constexpr qint64 PromptMs = 2000;

// Extreme puzzles made one after another, a minute's work or more; the
// generator ends it when cancelled.
std::optional<solver::Grid> manyExtremePuzzles(
    solver::Level level, std::uint64_t seed, const std::atomic<bool> &cancelled)
{
    std::optional<solver::Grid> last;
    for (std::uint64_t more = 0; more < 1000; ++more)
        if (!(last = solver::generate(level, seed + more, cancelled)))
            break;
    return last;
}

TEST(PuzzleDealer, ClosingWhileAPuzzleIsMadeCancelsItAtOnce)
{
    bool dealt = false;
    auto dealer = std::make_unique<PuzzleDealer>(
        nullptr, [&](const solver::Grid &) { dealt = true; }, manyExtremePuzzles);
    ASSERT_TRUE(dealer->deal(solver::Level::Extreme));
    QTest::qWait(50); // the thread well into its work
    QElapsedTimer closing;
    closing.start();
    dealer.reset();
    EXPECT_LT(closing.elapsed(), PromptMs);
    QTest::qWait(50); // a puzzle posted before the end would arrive now
    EXPECT_FALSE(dealt);
}

} // namespace
