#include "puzzle_dealer.h"

#include "generator.h"

#include <QRandomGenerator>
#include <QThread>

PuzzleDealer::PuzzleDealer(QObject *parent, Dealt dealt)
    : QObject(parent)
    , dealt_(std::move(dealt))
{ }

PuzzleDealer::~PuzzleDealer()
{
    if (thread_)
        thread_->wait(); // its puzzle, posted to this object, goes with it
}

bool PuzzleDealer::deal(solver::Level level)
{
    if (thread_)
        return false; // one at a time
    const std::uint64_t seed = QRandomGenerator::global()->generate64();
    thread_.reset(QThread::create([this, level, seed] {
        const solver::Grid puzzle = solver::generate(level, seed);
        QMetaObject::invokeMethod(
            this, [this, puzzle] { handOver(puzzle); }, Qt::QueuedConnection);
    }));
    thread_->start();
    return true;
}

void PuzzleDealer::handOver(const solver::Grid &puzzle)
{
    thread_->wait();
    thread_.reset();
    dealt_(puzzle);
}
