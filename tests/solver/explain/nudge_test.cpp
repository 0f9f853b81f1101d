#include "explanation.h"
#include "position.h"

#include <gtest/gtest.h>

// The nudge before a hint names only the technique and where to look.
namespace {

using solver::Step;
using solver::Technique;

struct NudgeCase
{
    const char *name;
    Step step;
    const char *nudge;
};

class NudgeTable : public ::testing::TestWithParam<NudgeCase>
{ };

TEST_P(NudgeTable, NamesTheTechniqueAndWhereToLookOnly)
{
    EXPECT_EQ(solver::nudge(GetParam().step), GetParam().nudge);
}

INSTANTIATE_TEST_SUITE_P(Steps, NudgeTable,
    ::testing::Values(NudgeCase { "HiddenSingle",
                          { Technique::HiddenSingle, { rc(4, 6) }, { 7 }, { 22 },
                              solver::Placement { rc(4, 6), 7 }, {} },
                          "Look for a hidden single in box 5" },
        NudgeCase { "NakedSingle",
            { Technique::NakedSingle, { rc(2, 8) }, { 3 }, {}, solver::Placement { rc(2, 8), 3 },
                {} },
            "Look for a naked single in box 3" },
        NudgeCase { "Pointing",
            { Technique::Pointing, { rc(2, 1), rc(2, 3) }, { 5 }, { 18, 1 }, std::nullopt,
                { { rc(2, 4), 5 } } },
            "Look for pointing candidates in box 1" },
        NudgeCase { "NakedPair",
            { Technique::NakedPair, { rc(1, 2), rc(1, 5) }, { 3, 8 }, { 0 }, std::nullopt,
                { { rc(1, 7), 3 } } },
            "Look for a naked pair in row 1" },
        NudgeCase { "XWing",
            { Technique::XWing, {}, { 6 }, { 1, 6, 11, 16 }, std::nullopt, { { rc(4, 3), 6 } } },
            "Look for an X-wing on the 6s" },
        NudgeCase { "XyWing",
            { Technique::XyWing, { rc(5, 5), rc(2, 5), rc(5, 1) }, { 2, 1, 3 }, {}, std::nullopt,
                { { rc(2, 1), 3 } } },
            // the pincers lie outside the pivot's box 5; row 5 and column 5 hold all three
            "Look for an XY-wing in row 5 and in column 5" },
        NudgeCase { "EmptyRectangle",
            { Technique::EmptyRectangle, { rc(1, 8), rc(4, 5), rc(5, 4) }, { 5 }, { 22 },
                std::nullopt, { { rc(1, 5), 5 } } },
            "Look for an empty rectangle on the 5s" },
        NudgeCase { "UniqueRectangleType2",
            { Technique::UniqueRectangleType2, { rc(1, 1), rc(1, 4), rc(2, 1), rc(2, 4) }, { 3, 7 },
                {}, std::nullopt, { { rc(2, 2), 9 } } },
            // box 1 holds only two corners
            "Look for a unique rectangle type 2 in box 1 and in box 2" },
        NudgeCase { "SueDeCoq",
            { Technique::SueDeCoq, { rc(1, 1), rc(1, 2), rc(1, 5), rc(2, 1) }, { 1, 2, 3, 4 },
                { 0, 18 }, std::nullopt, { { rc(1, 7), 1 } } },
            // r1c5 lies outside box 1
            "Look for a Sue de Coq in box 1 and in row 1" },
        // Box 1 holds r1c1 to r1c3, column 3 r1c3 and r2c3 to r6c3: together all six; so do
        // row 1 and column 3, and the box comes first.
        NudgeCase { "AlsXz",
            { Technique::AlsXz, { rc(1, 1), rc(1, 2), rc(1, 3), rc(2, 3), rc(5, 3), rc(6, 3) },
                { 2, 1 }, { 18, 11 }, std::nullopt, { { rc(3, 3), 1 } } },
            "Look for an ALS-XZ in box 1 and in column 3" },
        // No two groups hold all eight; column 2 holds four (r1c2, r6c2, r8c2, r9c2), box 1, box
        // 4, row 1 and column 1 three each.
        NudgeCase { "AlsXyWing",
            { Technique::AlsXyWing,
                { rc(1, 1), rc(1, 2), rc(1, 3), rc(4, 1), rc(5, 1), rc(6, 2), rc(8, 2), rc(9, 2) },
                { 3, 5, 1 }, { 18, 10, 21 }, std::nullopt, { { rc(2, 2), 1 } } },
            "Look for an ALS-XY-wing in column 2" },
        // Nine cells, the first two in box 4, five in row 6; row 6 and any other group leave
        // out at least two of r4c3, r8c9, r9c5 and r9c9.
        NudgeCase { "AlsXyWingMostlyInARow",
            { Technique::AlsXyWing,
                { rc(4, 3), rc(6, 3), rc(6, 5), rc(6, 6), rc(6, 8), rc(6, 9), rc(8, 9), rc(9, 5),
                    rc(9, 9) },
                { 2, 6, 9 }, { 3, 5, 26 }, std::nullopt, { { rc(5, 9), 9 } } },
            "Look for an ALS-XY-wing in row 6" },
        // Told from its first set, wherever the others lie.
        NudgeCase { "AlsChain",
            { Technique::AlsChain, { rc(3, 7), rc(4, 2), rc(4, 4), rc(7, 5), rc(7, 7) },
                { 3, 1, 4 }, { 21, 22, 6 }, std::nullopt, { { rc(5, 3), 4 } }, {}, {},
                { { rc(4, 2) }, { rc(4, 4) }, { rc(7, 5), rc(7, 7) }, { rc(3, 7) } } },
            "Look for an ALS chain starting in box 4" },
        // The stem r8c8 lies in box 9, its first petal in box 7.
        NudgeCase { "DeathBlossom",
            { Technique::DeathBlossom, { rc(7, 7), rc(8, 1), rc(8, 3), rc(8, 8) }, { 3, 5, 8, 1 },
                { 24, 20, 26 }, std::nullopt, { { rc(7, 3), 1 } }, {}, {},
                { { rc(8, 1) }, { rc(8, 3) }, { rc(7, 7) }, { rc(8, 8) } } },
            "Look for a death blossom starting in box 9" },
        // Box 5 holds r5c4 and r5c6, column 5 four cells of the other set and r5c4's column
        // none: column 5 holds the most.
        NudgeCase { "DoublyLinkedAlsXz",
            { Technique::DoublyLinkedAlsXz,
                { rc(1, 5), rc(2, 5), rc(4, 5), rc(5, 4), rc(5, 6), rc(6, 5), rc(8, 5) }, { 1, 9 },
                { 22, 13 }, std::nullopt, { { rc(5, 2), 6 } } },
            "Look for a doubly linked ALS-XZ in box 5 and in column 5" },
        NudgeCase { "FinnedFrankenFish",
            { Technique::FinnedFrankenFish, { rc(5, 2), rc(8, 3) }, { 4 }, { 4, 8, 24, 10, 14, 16 },
                std::nullopt, { { rc(8, 8), 4 } } },
            "Look for a finned Franken fish on the 4s" },
        NudgeCase { "FinnedMutantFish",
            { Technique::FinnedMutantFish, { rc(6, 2), rc(8, 1) }, { 3 }, { 7, 10, 12, 2, 4, 25 },
                std::nullopt, { { rc(5, 1), 3 } } },
            "Look for a finned mutant fish on the 3s" },
        NudgeCase { "FinnedXWing",
            { Technique::FinnedXWing, {}, { 4 }, { 1, 6 }, std::nullopt, { { rc(3, 2), 4 } } },
            "Look for a finned X-wing on the 4s" },
        NudgeCase { "FinnedSwordfish",
            { Technique::FinnedSwordfish, {}, { 8 }, { 0, 3, 7 }, std::nullopt,
                { { rc(5, 2), 8 } } },
            "Look for a finned swordfish on the 8s" },
        NudgeCase { "SashimiJellyfish",
            { Technique::SashimiJellyfish, {}, { 2 }, { 0, 2, 4, 6 }, std::nullopt,
                { { rc(9, 9), 2 } } },
            "Look for a sashimi jellyfish on the 2s" },
        NudgeCase { "ContradictionChain",
            { Technique::ContradictionChain, {}, { 7 }, {}, std::nullopt, { { rc(2, 6), 7 } }, {},
                { { { { rc(2, 6), 7 } } } } },
            "Look for a contradiction chain in box 2" }),
    [](const auto &info) { return std::string(info.param.name); });

} // namespace
