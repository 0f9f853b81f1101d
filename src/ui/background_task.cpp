#include "background_task.h"

#include <QDeadlineTimer>
#include <QThread>

#include <mutex>

// The task goes (null) under the lock, so that the thread never posts to a
// task being destroyed; a post made before is dropped with the task.
struct BackgroundTask::Shared
{
    std::atomic<bool> cancelled = false;
    std::mutex mutex;
    BackgroundTask *task;
};

BackgroundTask::BackgroundTask(QObject *parent)
    : QObject(parent)
{ }

BackgroundTask::~BackgroundTask()
{
    if (!thread_)
        return;
    shared_->cancelled = true;
    if (thread_->wait(QDeadlineTimer(WaitMs)))
        return;
    cancel();
}

void BackgroundTask::start(Work work)
{
    cancel();
    shared_ = std::make_shared<Shared>();
    shared_->task = this;
    thread_.reset(QThread::create([shared = shared_, work = std::move(work)] {
        const Done done = work(shared->cancelled);
        const std::lock_guard lock(shared->mutex);
        if (done && shared->task && !shared->cancelled)
            QMetaObject::invokeMethod(
                shared->task, [task = shared->task, shared, done] { task->handOver(shared, done); },
                Qt::QueuedConnection);
    }));
    thread_->start();
}

void BackgroundTask::cancel()
{
    if (!thread_)
        return;
    shared_->cancelled = true;
    {
        const std::lock_guard lock(shared_->mutex);
        shared_->task = nullptr;
    }
    shared_.reset();
    QThread *running = thread_.release();
    QObject::connect(running, &QThread::finished, running, &QObject::deleteLater);
    if (running->isFinished()) // ended before the connection
        running->deleteLater();
}

void BackgroundTask::handOver(const std::shared_ptr<Shared> &shared, const Done &done)
{
    if (shared != shared_)
        return; // work let go of after it was posted
    thread_->wait();
    thread_.reset();
    shared_.reset();
    done();
}
