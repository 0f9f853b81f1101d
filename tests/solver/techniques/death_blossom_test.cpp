#include "library_position.h"
#include "reference/written_sets.h"
#include "technique_case.h"
#include "techniques/finders.h"

// Death blossom, worked out by hand in the middle of a puzzle of top95: the stem r8c8 holds 3,
// 5 and 8. Box 7's r8c1 (348), r8c2 (148), r9c2 (148) hold 3 only in r8c1, of row 8; column
// 3's r1c3 (69), r2c3 (467), r3c3 (467), r5c3 (134), r6c3 (39), r8c3 (135) hold 5 only in
// r8c3, of row 8; r7c7 (18) lies in box 9. Whichever the stem is, a set locks and holds its 1,
// or r7c7 is 1: r7c3 (13579) sees every 1 of the three.
namespace techniques {

const char *const StemOfThreeMarks
    = ":0000:x:.5.3.7.4.1.....+3...3.......5.8.3.61+2...8..5.9.6..1+5+4......4..+26...6927..+6.2..."
      "9"
      "..:422 922 923 224 524 528 728 828 829 931 933 434 534 835 636 137 538 738 838 139 839 "
      "753 763 769 172 774 176 483 589 792 595 898 599::";

INSTANTIATE_TEST_SUITE_P(DeathBlossom, TechniqueTable,
    ::testing::Values(TechniqueCase { "DeathBlossom",
        [] { return libraryPosition(StemOfThreeMarks); },
        Step { Technique::DeathBlossom,
            { rc(1, 3), rc(2, 3), rc(3, 3), rc(5, 3), rc(6, 3), rc(7, 7), rc(8, 1), rc(8, 2),
                rc(8, 3), rc(8, 8), rc(9, 2) },
            { 3, 5, 8, 1 }, { boxUnit(7), columnUnit(3), boxUnit(9) }, std::nullopt,
            each({ rc(7, 3) }, { 1 }), {}, {},
            { { rc(8, 1), rc(8, 2), rc(9, 2) },
                { rc(1, 3), rc(2, 3), rc(3, 3), rc(5, 3), rc(6, 3), rc(8, 3) }, { rc(7, 7) },
                { rc(8, 8) } } },
        "Death blossom: r8c8 holds only 3, 5 and 8; each digit has a set of one digit more than "
        "cells whose every place of it sees r8c8: for 3, r8c1, r8c2 and r9c2 in box 7; for 5, "
        "r1c3, r2c3, r3c3, r5c3, r6c3 and r8c3 in column 3; for 8, r7c7 in box 9; whichever "
        "digit r8c8 holds, its set loses it and holds all its others, so 1 lies in one set: 1 "
        "goes from r7c3" }),
    caseName);

// Replayed as a reader would: r7c3 = 1 takes the 1 from every petal, each locks, and the
// stem is left without a digit.
TEST(DeathBlossom, ReplaysAsAReaderWould)
{
    const Position position = libraryPosition(StemOfThreeMarks);
    const auto step = solver::nextStep(position.digits, position.marks);
    ASSERT_TRUE(step.has_value());
    EXPECT_TRUE(written::deathBlossomChecks(*step, { position.digits, position.marks }))
        << solver::describe(*step);
}

} // namespace techniques
