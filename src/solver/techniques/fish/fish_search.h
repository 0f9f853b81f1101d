#pragma once

#include "step.h"
#include "techniques/finders.h"
#include "techniques/fish/empty_places.h"
#include "techniques/sets/cell_mask.h"

#include <array>
#include <cstdint>
#include <vector>

// The search that the Franken and the mutant fish share: base groups of a digit that share no
// place of it, and as many cover groups, each taking the base's first place neither covered nor
// a fin; a place may instead be a fin. Each group of a side is one bit of a 27-bit set (rows,
// columns, boxes, as the unit numbers go).
namespace solver::fish {

constexpr int MaxSize = 3;
// More fins than this make a step no one follows.
constexpr int MaxFins = 4;

enum Kind : std::uint8_t { RowKind = 1, ColumnKind = 2, BoxKind = 4 };

struct Groups
{
    std::array<int, MaxSize> units {};
    int size = 0;
    std::uint8_t kinds = 0; // of the groups chosen
    CellMask places {};
    std::uint32_t barred = 0; // the groups chosen, as bits
};

// What a fish of a shape may be built of; the Franken fish's rows and columns by side, the
// mutant fish's any group.
struct Shape
{
    std::vector<int> baseUnits; // in the order tried
    std::uint32_t coverUnits = 0; // the groups a cover may be
    bool oneBoxASide = false; // Franken: at most one box among the base, one among the covers
    bool mutant = false; // the fish is neither a plain nor a Franken one
    Technique plain, finned; // what a step is without fins and with
};

struct Search
{
    CellMask places; // the digit's marks
    int digit;
    int size;
    int maxFins; // 0: only fish without fins are told
    const Shape &shape;
    StepFound found;
};

// Tells each fish of the shapes: without fins, the smaller first, then with fins, the smaller
// first; each size digit by digit. False once `found` says stop.
bool findFishOf(
    const Candidates &marks, const std::vector<Shape> &shapes, EmptyPlaces &empty, StepFound found);

} // namespace solver::fish
