#include "generator.h"
#include "practise_dealer.h"
#include "puzzle_dealer.h"

#include <QElapsedTimer>
#include <QTest>

#include <gtest/gtest.h>

namespace {

// Far above the dealer's own wait and a try's rating, far below the whole generation.
constexpr qint64 PromptMs = 2000;
// The generation's last try, rated to its end, even under the sanitizers;
// still far below the whole generation.
constexpr int LastTryMs = 20000;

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
    const auto ended = std::make_shared<std::atomic<bool>>(false);
    auto dealer = std::make_unique<PuzzleDealer>(
        nullptr, [&](const solver::Grid &, solver::Level) { dealt = true; },
        [ended](solver::Level level, std::uint64_t seed, const std::atomic<bool> &cancelled) {
            const std::optional<solver::Grid> last = manyExtremePuzzles(level, seed, cancelled);
            *ended = true;
            return last;
        });
    ASSERT_TRUE(dealer->deal(solver::Level::Extreme));
    QTest::qWait(50); // the thread well into its work
    QElapsedTimer closing;
    closing.start();
    dealer.reset();
    EXPECT_LT(closing.elapsed(), PromptMs);
    // The window waits less than the generation's last try: it ends soon after, cancelled.
    EXPECT_TRUE(QTest::qWaitFor([&] { return ended->load(); }, LastTryMs));
    EXPECT_FALSE(dealt);
}

} // namespace

namespace {

// What the search found, or that it found none, comes back on the dealer's thread.
TEST(PractiseDealer, HandsOverWhatItFoundOrThatItFoundNone)
{
    for (const bool finds : { true, false }) {
        std::optional<std::optional<solver::PractisePosition>> handed;
        solver::Technique told = solver::Technique::FullHouse;
        PractiseDealer dealer(
            nullptr,
            [&](solver::Technique technique,
                const std::optional<solver::PractisePosition> &position) {
                told = technique;
                handed = position;
            },
            [finds](solver::Technique, std::uint64_t, const std::atomic<bool> &,
                std::chrono::milliseconds wait) -> std::optional<solver::PractisePosition> {
                EXPECT_EQ(wait, PractiseDealer::Wait);
                if (!finds)
                    return std::nullopt;
                return solver::PractisePosition { solver::Grid {}, solver::Grid {}, {}, {} };
            });
        ASSERT_TRUE(dealer.deal(solver::Technique::XWing));
        EXPECT_FALSE(dealer.deal(solver::Technique::XWing)) << "one at a time";
        ASSERT_TRUE(QTest::qWaitFor([&] { return handed.has_value(); }, PromptMs));
        EXPECT_EQ(told, solver::Technique::XWing);
        EXPECT_EQ(handed->has_value(), finds);
    }
}

} // namespace
