#pragma once

#include "solution_path.h"

#include <QObject>

#include <functional>
#include <memory>
#include <string>
#include <vector>

class QThread;

// A solution path and what the window shows of it.
struct PathFound
{
    solver::SolutionPath path;
    solver::PathSummary summary;
    std::vector<std::string> lines; // one a step, in the user's language
};

// Works out solution paths beside the interface, which stays responsive: a
// path through forcing nets takes a second. Each path is handed over on the
// worker's own thread; one started anew cancels the one under way, whose
// result is never handed over.
class PathWorker : public QObject
{
public:
    using Found = std::function<void(const PathFound &)>;

    PathWorker(QObject *parent, Found found);
    // Cancels the path under way and waits for it at most WaitMs; a thread
    // still in its last step then ends on its own.
    ~PathWorker() override;

    void start(const solver::PathPosition &position, solver::Uniqueness uniqueness);
    // Lets go of the path under way: cancelled, its thread ends on its own.
    void cancel();
    bool working() const { return thread_ != nullptr; }

    static constexpr int WaitMs = 100;

private:
    struct Work; // what the worker shares with the thread of one path

    void handOver(const std::shared_ptr<Work> &work, const PathFound &found);

    Found found_;
    std::shared_ptr<Work> work_; // while a path is worked out
    std::unique_ptr<QThread> thread_; // while a path is worked out
};
