#pragma once

#include "practise.h"

#include <QObject>

#include <atomic>
#include <chrono>
#include <functional>
#include <memory>
#include <optional>

class QThread;

// Finds a position to practise a technique on beside the interface, which
// stays responsive, within a wait; what it found, or that it found none, is
// handed over on the dealer's own thread.
class PractiseDealer : public QObject
{
public:
    using Found = std::function<void(
        solver::Technique technique, const std::optional<solver::PractisePosition> &position)>;
    // The engine's: a position from the seed, or nothing once cancelled or past the wait.
    using Find = std::function<std::optional<solver::PractisePosition>(solver::Technique,
        std::uint64_t seed, const std::atomic<bool> &cancelled, std::chrono::milliseconds wait)>;

    PractiseDealer(QObject *parent, Found found, Find find = solver::practisePosition);
    // Cancels a search under way and waits for it at most WaitMs; a thread still in
    // its last puzzle then ends on its own, and what it finds goes unused.
    ~PractiseDealer() override;

    // Starts looking for the technique; false while a search is under way.
    bool deal(solver::Technique technique);

    static constexpr std::chrono::milliseconds Wait { 10000 };
    static constexpr int WaitMs = 100;

private:
    struct Search; // what the dealer shares with the thread that searches

    void handOver(
        solver::Technique technique, const std::optional<solver::PractisePosition> &position);

    Found found_;
    Find find_;
    std::shared_ptr<Search> search_; // while a search is under way
    std::unique_ptr<QThread> thread_; // while a search is under way
};
