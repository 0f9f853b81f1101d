#pragma once

#include "ser/se_places.h"
#include "ser/se_propagation.h"

#include <vector>

// What one mark implies at once, each implied mark with the marks it rests
// on: the single steps that every propagation of SE's chains is made of.
namespace solver::se {

// What one mark implies, each mark with the marks it rests on, kept flat
// and reused from one mark to the next.
struct Made
{
    std::vector<int> potentials;
    std::vector<int> ends; // the parents of potentials[i] end at ends[i]
    std::vector<int> parents;

    void clear()
    {
        potentials.clear();
        ends.clear();
        parents.clear();
    }
    void open(int potential, int parent)
    {
        potentials.push_back(potential);
        parents.push_back(parent);
        ends.push_back(int(parents.size()));
    }
    void addParent(int parent)
    {
        parents.push_back(parent);
        ends.back() = int(parents.size());
    }
};

void onToOff(const Candidates &current, int on, Links links, Made &made);

// The marks a propagation looks at: the position's, and what is left of
// them as a dynamic propagation strikes them, each with its places.
struct Marks
{
    const Candidates &original;
    const Candidates &current;
    const PlaceTable &originalPlaces;
    const PlaceTable &currentPlaces;
};

// `implied`: what the propagation has implied so far; none where nothing is struck.
void offToOn(const Marks &marks, int off, Links links, const Implications *implied, Made &made);

// The places of the position's marks: the same position is propagated
// from each of its marks in turn, so the last one's are kept.
const PlaceTable &placesOf(const Candidates &marks);

// What each mark implies at once, the position as it is, for each kind of link (cells,
// groups, both): the same for every static propagation of a position and for its
// loops, thousands in all. Each is worked out the first time it is asked, for the
// thread's last position.
class StaticLinks
{
public:
    // The links of this position, those of another forgotten.
    StaticLinks &of(const Candidates &marks)
    {
        if (marks != marks_) {
            marks_ = marks;
            for (int slot : touched_)
                known_[slot] = 0;
            touched_.clear();
        }
        return *this;
    }

    const std::vector<int> &implied(int potential, Links links);

private:
    static constexpr int Slots = 3 * PotentialCount;
    Candidates marks_ {};
    std::vector<std::vector<int>> implied_ = std::vector<std::vector<int>>(Slots);
    std::vector<char> known_ = std::vector<char>(Slots);
    std::vector<int> touched_;
    Made made_;
};

// The thread's links, for the last position it asked of.
StaticLinks &staticLinks();

} // namespace solver::se
