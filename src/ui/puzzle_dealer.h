#pragma once

#include "background_task.h"
#include "grid.h"
#include "rating.h"

#include <QObject>

#include <atomic>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>

// Makes new puzzles beside the interface, which stays responsive: the
// hardest level can take a second. The puzzle is handed over on the
// dealer's own thread.
class PuzzleDealer : public QObject
{
public:
    // The puzzle made, and the level it was made for.
    using Dealt = std::function<void(const solver::Grid &puzzle, solver::Level level)>;
    // The generator's: a puzzle of the level from the seed, or nothing once cancelled.
    using Generate = std::function<std::optional<solver::Grid>(
        solver::Level level, std::uint64_t seed, const std::atomic<bool> &cancelled)>;

    PuzzleDealer(QObject *parent, Dealt dealt, Generate generate = defaultGenerate());
    // Cancels a puzzle being made and waits for it at most WaitMs; a thread
    // still rating its last try then ends on its own, and its puzzle goes unused.
    ~PuzzleDealer() override;

    // Starts making a puzzle of the level; false while one is being made.
    bool deal(solver::Level level);

    static constexpr int WaitMs = BackgroundTask::WaitMs;

private:
    static Generate defaultGenerate();

    struct Making; // what the dealer shares with the thread that makes a puzzle

    void handOver(const solver::Grid &puzzle, solver::Level level);

    Dealt dealt_;
    Generate generate_;
    BackgroundTask *task_;
};
