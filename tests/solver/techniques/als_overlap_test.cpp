#include "explanation.h"
#include "ladder.h"
#include "position.h"

#include <gtest/gtest.h>

// Two almost locked sets are linked only when they share no cell: a set's digits are
// counted against its own cells, and a cell of both would be counted twice.
namespace {

// Box 1's r1c2, r2c3, r3c3 hold 1 to 4 and row 1's r1c2, r1c3, r1c6, r1c7 hold 1 to 5, and
// the one 2 of each, r2c3 and r1c3, see each other; 1 of both would go from r1c1. But the
// sets share r1c2, and with every other cell holding all nine digits nothing else applies.
Position overlappingSets()
{
    return Position()
        .only(1, 2, { 1, 3, 4 })
        .only(2, 3, { 2, 3, 4 })
        .only(3, 3, { 1, 3, 4 })
        .only(1, 3, { 1, 2, 5 })
        .only(1, 6, { 1, 3, 4 })
        .only(1, 7, { 1, 4, 5 });
}

TEST(AlmostLockedSets, SetsThatShareACellAreNeverLinked)
{
    const Position position = overlappingSets();
    const std::optional<solver::Step> step = solver::nextStep(position.digits, position.marks);
    EXPECT_FALSE(step.has_value()) << solver::describe(*step);
}

} // namespace
