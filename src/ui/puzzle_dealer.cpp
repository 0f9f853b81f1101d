#include "puzzle_dealer.h"

#include "generator.h"

#include <QDeadlineTimer>
#include <QRandomGenerator>
#include <QThread>

#include <atomic>
#include <mutex>

// The dealer goes (null) under the lock, so that the thread never posts to
// a dealer being destroyed; a post made before is dropped with the dealer.
struct PuzzleDealer::Making
{
    std::atomic<bool> cancelled = false;
    std::mutex mutex;
    PuzzleDealer *dealer;
};

PuzzleDealer::PuzzleDealer(QObject *parent, Dealt dealt, Generate generate)
    : QObject(parent)
    , dealt_(std::move(dealt))
    , generate_(std::move(generate))
{ }

PuzzleDealer::Generate PuzzleDealer::defaultGenerate()
{
    return [](solver::Level level, std::uint64_t seed, const std::atomic<bool> &cancelled) {
        return solver::generate(level, seed, cancelled);
    };
}

PuzzleDealer::~PuzzleDealer()
{
    if (!thread_)
        return;
    making_->cancelled = true;
    {
        const std::lock_guard lock(making_->mutex);
        making_->dealer = nullptr;
    }
    if (thread_->wait(QDeadlineTimer(WaitMs)))
        return;
    // Still in its last try: the thread deletes itself when it ends.
    QThread *running = thread_.release();
    QObject::connect(running, &QThread::finished, running, &QObject::deleteLater);
    if (running->isFinished()) // ended before the connection
        running->deleteLater();
}

bool PuzzleDealer::deal(solver::Level level)
{
    if (thread_)
        return false; // one at a time
    const std::uint64_t seed = QRandomGenerator::global()->generate64();
    making_ = std::make_shared<Making>();
    making_->dealer = this;
    thread_.reset(QThread::create([making = making_, generate = generate_, level, seed] {
        const std::optional<solver::Grid> puzzle = generate(level, seed, making->cancelled);
        const std::lock_guard lock(making->mutex);
        if (puzzle && making->dealer)
            QMetaObject::invokeMethod(
                making->dealer,
                [dealer = making->dealer, puzzle, level] { dealer->handOver(*puzzle, level); },
                Qt::QueuedConnection);
    }));
    thread_->start();
    return true;
}

void PuzzleDealer::handOver(const solver::Grid &puzzle, solver::Level level)
{
    thread_->wait();
    thread_.reset();
    making_.reset();
    dealt_(puzzle, level);
}
