#include "techniques/colouring/clusters.h"
#include "techniques/finders.h"

// Multi-colouring: two clusters of a digit. Type 1: where a colour of one
// sees a colour of the other, those two are not both true, so one of their
// opposites is, and a cell that sees both opposites loses the digit. Type 2:
// a colour that sees both colours of the other cluster sees its true one, so
// it is false. Every step of type 2 is told first, then those of type 1, as
// the ladder orders them: a type 1 of the colours that see each other would
// strike a cell of the false colour too.
// The step's colours: the first cluster's A, B, the second's C, D (Step::sets),
// A and C the colours that see each other.
namespace solver {
namespace {

    Step stepOf(Technique technique, int digit, const Cluster &first, const Cluster &second)
    {
        Step step { technique, {}, { digit }, {}, std::nullopt, {} };
        addClusters(step, { first, second });
        return step;
    }

    // Each pair of colours that see each other, one of each cluster.
    bool typeOne(const Candidates &marks, int digit, const Cluster &first, const Cluster &second,
        StepFound found)
    {
        for (int a = 0; a < 2; ++a)
            for (int c = 0; c < 2; ++c) {
                if (!anySees(first.colours[std::size_t(a)], second.colours[std::size_t(c)]))
                    continue;
                std::vector<Elimination> gone = seeingBoth(marks, digit,
                    first.colours[std::size_t(1 - a)], second.colours[std::size_t(1 - c)]);
                if (gone.empty())
                    continue;
                Step step = stepOf(Technique::MultiColouringType1, digit,
                    a == 0 ? first : swapped(first), c == 0 ? second : swapped(second));
                step.eliminations = std::move(gone);
                if (!found(std::move(step)))
                    return false;
            }
        return true;
    }

    bool typeTwo(int digit, const Cluster &first, const Cluster &second, StepFound found)
    {
        for (int a = 0; a < 2; ++a) {
            const std::vector<int> &colour = first.colours[std::size_t(a)];
            if (!anySees(colour, second.colours[0]) || !anySees(colour, second.colours[1]))
                continue;
            Step step = stepOf(
                Technique::MultiColouringType2, digit, a == 0 ? first : swapped(first), second);
            for (int cell : colour)
                step.eliminations.push_back({ cell, digit });
            return found(std::move(step));
        }
        return true;
    }

    // Every ordered pair of the digit's clusters; type 1 reads the same either way round.
    template<typename Each>
    bool eachPair(const std::vector<Cluster> &clusters, bool ordered, Each each)
    {
        for (std::size_t i = 0; i < clusters.size(); ++i)
            for (std::size_t j = ordered ? 0 : i + 1; j < clusters.size(); ++j)
                if (i != j && !each(clusters[i], clusters[j]))
                    return false;
        return true;
    }

} // namespace

bool findMultiColouring(const Grid &, const Candidates &marks, StepFound found)
{
    std::vector<Cluster> clusters[DigitCount + 1];
    for (int digit = 1; digit <= DigitCount; ++digit) {
        clusters[digit] = clustersOf(marks, digit);
        if (!eachPair(clusters[digit], true, [&](const Cluster &first, const Cluster &second) {
                return typeTwo(digit, first, second, found);
            }))
            return false;
    }
    for (int digit = 1; digit <= DigitCount; ++digit)
        if (!eachPair(clusters[digit], false, [&](const Cluster &first, const Cluster &second) {
                return typeOne(marks, digit, first, second, found);
            }))
            return false;
    return true;
}

} // namespace solver
