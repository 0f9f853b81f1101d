#include "practise_dealer.h"

#include <QRandomGenerator>

PractiseDealer::PractiseDealer(QObject *parent, Found found, Find find)
    : QObject(parent)
    , found_(std::move(found))
    , find_(std::move(find))
    , task_(new BackgroundTask(this))
{ }

PractiseDealer::~PractiseDealer() = default;

bool PractiseDealer::deal(solver::Technique technique)
{
    if (task_->running())
        return false; // one at a time
    const std::uint64_t seed = QRandomGenerator::global()->generate64();
    task_->start([find = find_, found = found_, technique, seed](
                     const std::atomic<bool> &cancelled) -> BackgroundTask::Done {
        const std::optional<solver::PractisePosition> position
            = find(technique, seed, cancelled, Wait);
        return [found, technique, position] { found(technique, position); };
    });
    return true;
}
