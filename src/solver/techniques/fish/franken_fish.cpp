#include "techniques/finders.h"
#include "techniques/fish/fish_search.h"
#include "techniques/units.h"

// Franken fish: a fish of two or three base groups and as many cover groups, a box among
// them (with none, a plain or finned fish, found before), at most one on each side as the
// solving guides draw them. The base groups are rows and boxes and the covers columns and boxes, or
// the other way round; no two base groups share a place of the digit. Each base group holds the
// digit once, in places of its own, and each cover group at most once: were all of those places in
// the covers, each cover would hold one of them, so the covers' other places lose the digit. With
// fins, the base's places outside the covers, either a fin holds the digit or the fish does: what
// sees every fin and lies in a cover goes.
namespace solver {
namespace {

    // The base's rows (or columns) and the boxes; the covers the other lines and the boxes.
    fish::Shape shapeOf(bool baseRows)
    {
        fish::Shape shape { {}, 0, true, false, Technique::FrankenFish,
            Technique::FinnedFrankenFish };
        for (int k = 0; k < BoardSize; ++k)
            shape.baseUnits.push_back(baseRows ? k : FirstColumnUnit + k);
        for (int k = 0; k < BoardSize; ++k) {
            shape.baseUnits.push_back(FirstBoxUnit + k);
            shape.coverUnits |= 1u << (baseRows ? FirstColumnUnit + k : k);
            shape.coverUnits |= 1u << (FirstBoxUnit + k);
        }
        return shape;
    }

} // namespace

bool findFrankenFish(const Grid &, const Candidates &marks, StepFound found)
{
    static const std::vector<fish::Shape> shapes = { shapeOf(true), shapeOf(false) };
    thread_local fish::EmptyPlaces empty;
    return fish::findFishOf(marks, shapes, empty, found);
}

} // namespace solver
