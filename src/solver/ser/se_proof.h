#pragma once

#include "ser/se_ladder.h"
#include "ser/se_propagation.h"

#include <cmath>
#include <optional>
#include <vector>

// The easiest of the chains of one kind that SE finds in a position.
namespace solver::se {

// What a chain proves (marks on: placed; off: struck) and how long SE counts it.
struct Proof
{
    double difficulty;
    int complexity;
    std::vector<int> targets;
};

// The easiest proof offered: the lowest difficulty, of those the shortest.
class Easiest
{
public:
    explicit Easiest(double base)
        : base_(base)
    { }
    void offer(int complexity, int target) { offer(base_, complexity, { target }); }
    void offer(double base, int complexity, std::vector<int> targets)
    {
        const double difficulty = base + lengthIncrease(complexity);
        if (!best_ || difficulty < best_->difficulty - 1e-9
            || (std::abs(difficulty - best_->difficulty) < 1e-9 && complexity < best_->complexity))
            best_ = Proof { difficulty, complexity, std::move(targets) };
    }
    const std::optional<Proof> &best() const { return best_; }

private:
    double base_;
    std::optional<Proof> best_;
};

// Loops of one kind of link or both whose marks on and off strike the marks
// that see one of each, offered to `easiest`.
void offerLoops(const Candidates &marks, Easiest &easiest);

// Chains from every digit of a cell or every place of a digit in a group,
// and, dynamic, an assumption that clashes or whose both cases agree.
std::optional<Proof> multipleChains(const Candidates &marks, bool dynamic);

} // namespace solver::se
