/*
 * Makes puzzles on a BackgroundTask thread. deal draws a random seed and runs generate_ there;
 * when a grid comes back, the Done closure passes it and its level to dealt_. While one is
 * running, deal makes no second one.
 */
#include "puzzle_dealer.h"

#include "generator.h"

#include <QRandomGenerator>

#include <atomic>

PuzzleDealer::PuzzleDealer(QObject *parent, Dealt dealt, Generate generate)
    : QObject(parent)
    , dealt_(std::move(dealt))
    , generate_(std::move(generate))
    , task_(new BackgroundTask(this))
{ }

PuzzleDealer::Generate PuzzleDealer::defaultGenerate()
{
    return [](solver::Level level, std::uint64_t seed, const std::atomic<bool> &cancelled) {
        return solver::generate(level, seed, cancelled);
    };
}

PuzzleDealer::~PuzzleDealer() = default;

bool PuzzleDealer::deal(solver::Level level)
{
    // A second request while one runs is refused, not queued.
    if (task_->running())
        return false; // one at a time
    const std::uint64_t seed = QRandomGenerator::global()->generate64();
    // generate_ and dealt_ are captured as copies, so the thread touches no member of the dealer.
    task_->start([generate = generate_, dealt = dealt_, level, seed](
                     const std::atomic<bool> &cancelled) -> BackgroundTask::Done {
        const std::optional<solver::Grid> puzzle = generate(level, seed, cancelled);
        // Cancelled or failed: an empty Done, and dealt is never called.
        if (!puzzle)
            return {};
        return [dealt, puzzle = *puzzle, level] { dealt(puzzle, level); };
    });
    return true;
}
