#pragma once

#include "step.h"

#include <string>

// The body of each family's sentence, after the technique's name.
namespace solver {

// X-wing, swordfish, jellyfish.
std::string describeFish(const Step &step);
// The same with fins, plain or sashimi: base lines, cover lines, then the fins' box.
std::string describeFinnedFish(const Step &step);
std::string describeFrankenFish(const Step &step);
// XY-wing and XYZ-wing.
std::string describeWing(const Step &step);
std::string describeWxyzWing(const Step &step);
std::string describeUniqueness(const Step &step);
// Unique rectangles of type 2 and 4, hidden unique rectangles.
std::string describeRectangleType(const Step &step);
// The sentence's body for a chain of strong and weak links.
std::string describeChain(const Step &step);
// The sentence's body for a nice loop, whose last node is its first again.
std::string describeLoop(const Step &step);
// Simple colouring and multi-colouring: the colours, then what they strike.
std::string describeColouring(const Step &step);
// ALS-XZ and ALS-XY-wing.
std::string describeAlmostLockedSets(const Step &step);
std::string describeDoublyLinkedSets(const Step &step);
std::string describeAlsChain(const Step &step);
std::string describeDeathBlossom(const Step &step);
std::string describeSueDeCoq(const Step &step);
// The sentence's body for a forcing chain or net.
std::string describeForcing(const Step &step);

} // namespace solver
