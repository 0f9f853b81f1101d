#include "practise_dealer.h"

#include <QDeadlineTimer>
#include <QRandomGenerator>
#include <QThread>

#include <mutex>

// The dealer goes (null) under the lock, so that the thread never posts to
// a dealer being destroyed; a post made before is dropped with the dealer.
struct PractiseDealer::Search
{
    std::atomic<bool> cancelled = false;
    std::mutex mutex;
    PractiseDealer *dealer;
};

PractiseDealer::PractiseDealer(QObject *parent, Found found, Find find)
    : QObject(parent)
    , found_(std::move(found))
    , find_(std::move(find))
{ }

PractiseDealer::~PractiseDealer()
{
    if (!thread_)
        return;
    search_->cancelled = true;
    {
        const std::lock_guard lock(search_->mutex);
        search_->dealer = nullptr;
    }
    if (thread_->wait(QDeadlineTimer(WaitMs)))
        return;
    // Still in its last puzzle: the thread deletes itself when it ends.
    QThread *running = thread_.release();
    QObject::connect(running, &QThread::finished, running, &QObject::deleteLater);
    if (running->isFinished()) // ended before the connection
        running->deleteLater();
}

bool PractiseDealer::deal(solver::Technique technique)
{
    if (thread_)
        return false; // one at a time
    const std::uint64_t seed = QRandomGenerator::global()->generate64();
    search_ = std::make_shared<Search>();
    search_->dealer = this;
    thread_.reset(QThread::create([search = search_, find = find_, technique, seed] {
        const std::optional<solver::PractisePosition> position
            = find(technique, seed, search->cancelled, Wait);
        const std::lock_guard lock(search->mutex);
        if (search->dealer && !search->cancelled)
            QMetaObject::invokeMethod(
                search->dealer,
                [dealer = search->dealer, technique, position] {
                    dealer->handOver(technique, position);
                },
                Qt::QueuedConnection);
    }));
    thread_->start();
    return true;
}

void PractiseDealer::handOver(
    solver::Technique technique, const std::optional<solver::PractisePosition> &position)
{
    thread_->wait();
    thread_.reset();
    search_.reset();
    found_(technique, position);
}
