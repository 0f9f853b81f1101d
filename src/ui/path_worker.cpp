#include "path_worker.h"

#include "explanation.h"

#include <QDeadlineTimer>
#include <QThread>

#include <atomic>
#include <mutex>
#include <optional>

// The worker goes (null) under the lock, so that the thread never posts to a
// worker being destroyed; a post made before is dropped with the worker.
struct PathWorker::Work
{
    std::atomic<bool> cancelled = false;
    std::mutex mutex;
    PathWorker *worker;
};

namespace {

std::optional<PathFound> findPath(const solver::PathPosition &position,
    solver::Uniqueness uniqueness, const std::atomic<bool> &cancelled)
{
    std::optional<solver::SolutionPath> path
        = solver::solutionPath(position.digits, position.marks, uniqueness, cancelled);
    if (!path)
        return std::nullopt;
    PathFound found { std::move(*path), {}, {} };
    found.summary = solver::summaryOf(found.path);
    for (const solver::Step &step : found.path.steps)
        found.lines.push_back(solver::pathLine(step));
    return found;
}

} // namespace

PathWorker::PathWorker(QObject *parent, Found found)
    : QObject(parent)
    , found_(std::move(found))
{ }

PathWorker::~PathWorker()
{
    if (thread_ && thread_->wait(QDeadlineTimer(WaitMs)))
        return;
    cancel();
}

void PathWorker::start(const solver::PathPosition &position, solver::Uniqueness uniqueness)
{
    cancel();
    work_ = std::make_shared<Work>();
    work_->worker = this;
    thread_.reset(QThread::create([work = work_, position, uniqueness] {
        const std::optional<PathFound> found = findPath(position, uniqueness, work->cancelled);
        const std::lock_guard lock(work->mutex);
        if (found && work->worker)
            QMetaObject::invokeMethod(
                work->worker,
                [worker = work->worker, work, found] { worker->handOver(work, *found); },
                Qt::QueuedConnection);
    }));
    thread_->start();
}

void PathWorker::cancel()
{
    if (!thread_)
        return;
    work_->cancelled = true;
    {
        const std::lock_guard lock(work_->mutex);
        work_->worker = nullptr;
    }
    work_.reset();
    QThread *running = thread_.release();
    QObject::connect(running, &QThread::finished, running, &QObject::deleteLater);
    if (running->isFinished()) // ended before the connection
        running->deleteLater();
}

void PathWorker::handOver(const std::shared_ptr<Work> &work, const PathFound &found)
{
    if (work != work_)
        return; // a path given up after it was posted
    thread_->wait();
    thread_.reset();
    work_.reset();
    found_(found);
}
