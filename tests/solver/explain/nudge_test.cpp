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
            "Look for an XY-wing in box 5" },
        NudgeCase { "EmptyRectangle",
            { Technique::EmptyRectangle, { rc(1, 8), rc(4, 5), rc(5, 4) }, { 5 }, { 22 },
                std::nullopt, { { rc(1, 5), 5 } } },
            "Look for an empty rectangle on the 5s" },
        NudgeCase { "UniqueRectangleType2",
            { Technique::UniqueRectangleType2, { rc(1, 1), rc(1, 4), rc(2, 1), rc(2, 4) }, { 3, 7 },
                {}, std::nullopt, { { rc(2, 2), 9 } } },
            "Look for a unique rectangle type 2 in box 1" },
        NudgeCase { "SueDeCoq",
            { Technique::SueDeCoq, { rc(1, 1), rc(1, 2), rc(1, 5), rc(2, 1) }, { 1, 2, 3, 4 },
                { 0, 18 }, std::nullopt, { { rc(1, 7), 1 } } },
            "Look for a Sue de Coq in box 1" }),
    [](const auto &info) { return std::string(info.param.name); });

} // namespace
