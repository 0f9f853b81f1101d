#include "hand_worked_paths.h"
#include "path_worker.h"

#include <QElapsedTimer>
#include <QTest>

#include <gtest/gtest.h>

#include <chrono>
#include <thread>

namespace {

// Far above the worker's own wait and a step's search, far below a whole hard path.
constexpr qint64 PromptMs = 2000;
// A path worked out, even under the sanitizers.
constexpr int PathMs = 60'000;

// One of the hardest known puzzles: its path runs through many forcing nets.
const char *const Hardest
    = "8..........36......7..9.2...5...7.......457.....1...3...1....68..85...1..9....4..";

solver::PathPosition positionOf(const char *puzzle)
{
    const solver::Grid digits = solver::gridFromText(puzzle);
    return { digits, solver::candidatesOf(digits) };
}

TEST(PathWorker, APathStartedAnewCancelsTheOneUnderWay)
{
    std::vector<std::size_t> handedOver;
    PathWorker worker(nullptr, [&](const PathFound &found) {
        handedOver.push_back(found.path.steps.size());
        EXPECT_EQ(found.lines.size(), found.path.steps.size());
    });
    worker.start(positionOf(Hardest), solver::Uniqueness::Known);
    QTest::qWait(20); // well into its work
    worker.start(positionOf(hand_worked::FourEmpty), solver::Uniqueness::Known);
    ASSERT_TRUE(QTest::qWaitFor([&] { return !worker.working(); }, PathMs));
    QTest::qWait(200); // a path given up would have been handed over by now
    EXPECT_EQ(handedOver, std::vector<std::size_t> { hand_worked::FourEmptyPath.size() });
}

// The easy path is found and posted before the worker hears of it; started
// anew, the worker drops it.
TEST(PathWorker, APathFoundButNotYetHandedOverIsDroppedWhenStartedAnew)
{
    std::vector<std::size_t> handedOver;
    PathWorker worker(
        nullptr, [&](const PathFound &found) { handedOver.push_back(found.path.steps.size()); });
    worker.start(positionOf(hand_worked::FourEmpty), solver::Uniqueness::Known);
    std::this_thread::sleep_for(std::chrono::milliseconds(200)); // no events: it waits, posted
    worker.start(positionOf(hand_worked::XWingPuzzle), solver::Uniqueness::Known);
    ASSERT_TRUE(QTest::qWaitFor([&] { return !worker.working(); }, PathMs));
    QTest::qWait(50);
    EXPECT_EQ(handedOver, std::vector<std::size_t> { hand_worked::XWingPath.size() });
}

TEST(PathWorker, ClosingWhileAPathIsWorkedOutCancelsItAtOnce)
{
    bool handedOver = false;
    auto worker
        = std::make_unique<PathWorker>(nullptr, [&](const PathFound &) { handedOver = true; });
    worker->start(positionOf(Hardest), solver::Uniqueness::Known);
    QTest::qWait(20);
    QElapsedTimer closing;
    closing.start();
    worker.reset();
    EXPECT_LT(closing.elapsed(), PromptMs);
    QTest::qWait(200);
    EXPECT_FALSE(handedOver);
}

} // namespace
