#pragma once

#include <QObject>

#include <atomic>
#include <functional>
#include <memory>

class QThread;

// One piece of work at a time beside the interface, which stays responsive:
// the work runs on a thread of its own and gives back what to do with its
// result, which is done on the task's own thread. Work cancelled, or outlived
// by its task, is never handed over.
class BackgroundTask : public QObject
{
public:
    // What to do on the task's thread once the work is done; empty for nothing.
    using Done = std::function<void()>;
    using Work = std::function<Done(const std::atomic<bool> &cancelled)>;

    explicit BackgroundTask(QObject *parent);
    // Cancels the work under way and waits for it at most WaitMs; a thread
    // still busy then ends on its own, and what it gives back goes unused.
    ~BackgroundTask() override;

    // Lets go of the work under way, cancelled, and starts this.
    void start(Work work);
    // Lets go of the work under way: cancelled, its thread ends on its own.
    void cancel();
    bool running() const { return thread_ != nullptr; }

    static constexpr int WaitMs = 100;

private:
    struct Shared; // what the task shares with the thread of one piece of work
    void handOver(const std::shared_ptr<Shared> &shared, const Done &done);

    std::shared_ptr<Shared> shared_; // while work is under way
    std::unique_ptr<QThread> thread_; // while work is under way
};
