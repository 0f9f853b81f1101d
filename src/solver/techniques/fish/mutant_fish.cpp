#include "techniques/finders.h"
#include "techniques/fish/fish_search.h"
#include "techniques/units.h"

// Mutant fish: a fish whose base and cover groups are any rows, columns and boxes, so long as
// it is neither a plain nor a Franken fish: rows and columns on one side, or boxes alone on one
// side, or the same kind of line on both sides. It reasons as every fish does: the base groups
// share no place of the digit and each holds it once, so were their places all in the covers, each
// cover would hold one of them, and the covers' other places lose the digit; with fins, what sees
// every fin and lies in a cover goes.
namespace solver {
namespace {

    fish::Shape mutantShape()
    {
        fish::Shape shape { {}, (1u << UnitCount) - 1, false, true, Technique::MutantFish,
            Technique::FinnedMutantFish };
        for (int unit = 0; unit < UnitCount; ++unit)
            shape.baseUnits.push_back(unit);
        return shape;
    }

} // namespace

bool findMutantFish(const Grid &, const Candidates &marks, StepFound found)
{
    static const std::vector<fish::Shape> shapes = { mutantShape() };
    thread_local fish::EmptyPlaces empty;
    return fish::findFishOf(marks, shapes, empty, found);
}

} // namespace solver
