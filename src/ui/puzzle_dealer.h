#pragma once

#include "grid.h"
#include "rating.h"

#include <QObject>

#include <functional>
#include <memory>

class QThread;

// Makes new puzzles beside the interface, which stays responsive: the
// hardest level can take a second. The puzzle is handed over on the
// dealer's own thread.
class PuzzleDealer : public QObject
{
public:
    using Dealt = std::function<void(const solver::Grid &puzzle)>;

    PuzzleDealer(QObject *parent, Dealt dealt);
    ~PuzzleDealer() override; // waits for a puzzle being made, which then goes unused

    // Starts making a puzzle of the level; false while one is being made.
    bool deal(solver::Level level);

private:
    void handOver(const solver::Grid &puzzle);

    Dealt dealt_;
    std::unique_ptr<QThread> thread_; // while a puzzle is being made
};
