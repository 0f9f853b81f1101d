/*
 * Works out a solution path on a BackgroundTask thread. findPath sums the path and writes one line
 * per step; start wraps a found path in the closure it returns as the task's Done, which passes it
 * to the found_ callback. A search that yields nothing returns an empty Done, so nothing is handed
 * over.
 */
#include "path_worker.h"

#include "explanation.h"

#include <atomic>
#include <optional>

namespace {

std::optional<PathFound> findPath(const solver::PathPosition &position,
    solver::Uniqueness uniqueness, const std::atomic<bool> &cancelled)
{
    std::optional<solver::SummedPath> summed
        = solver::summedPath(position.digits, position.marks, uniqueness, cancelled);
    // summedPath gives nothing, for instance once cancelled, and so no lines are written.
    if (!summed)
        return std::nullopt;
    PathFound found { std::move(summed->path), summed->summary, {} };
    for (const solver::Step &step : found.path.steps)
        found.lines.push_back(solver::pathLine(step));
    return found;
}

} // namespace

PathWorker::PathWorker(QObject *parent, Found found)
    : QObject(parent)
    , found_(std::move(found))
    , task_(new BackgroundTask(this))
{ }

PathWorker::~PathWorker() = default;

void PathWorker::start(const solver::PathPosition &position, solver::Uniqueness uniqueness)
{
    // Position, uniqueness and found_ are captured as copies, so the thread reads no member of the
    // worker.
    task_->start([position, uniqueness, found = found_](
                     const std::atomic<bool> &cancelled) -> BackgroundTask::Done {
        std::optional<PathFound> path = findPath(position, uniqueness, cancelled);
        // An empty Done: found_ is never called for this search.
        if (!path)
            return {};
        return [found, path = std::move(*path)] { found(path); };
    });
}

void PathWorker::cancel()
{
    task_->cancel();
}
