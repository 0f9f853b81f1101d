#include "technique_case.h"

// Almost locked sets, as the solving guides draw them: sets of three-digit cells, so that no
// cell of two digits makes a wing or a chain of the same step.
namespace techniques {

INSTANTIATE_TEST_SUITE_P(AlmostLockedSets, TechniqueTable,
    ::testing::Values(
        // Box 1's r1c1, r1c2, r1c3 (1 to 4) and column 3's r2c3, r5c3, r6c3 (1, 2, 5, 6): the 2s
        // of the first see r2c3, the second's only 2; the 1s of both meet only in r3c3.
        TechniqueCase { "AlsXz",
            [] {
                return Position()
                    .only(1, 1, { 1, 2, 3 })
                    .only(1, 2, { 1, 2, 4 })
                    .only(1, 3, { 1, 3, 4 })
                    .only(2, 3, { 2, 5, 6 })
                    .only(5, 3, { 1, 5, 6 })
                    .only(6, 3, { 1, 5, 6 });
            },
            Step { Technique::AlsXz, { rc(1, 1), rc(1, 2), rc(1, 3), rc(2, 3), rc(5, 3), rc(6, 3) },
                { 2, 1 }, { boxUnit(1), columnUnit(3) }, std::nullopt, each({ rc(3, 3) }, { 1 }),
                {}, {}, { { rc(1, 1), rc(1, 2), rc(1, 3) }, { rc(2, 3), rc(5, 3), rc(6, 3) } } },
            "ALS-XZ: r1c1, r1c2 and r1c3 in box 1 and r2c3, r5c3 and r6c3 in column 3 each hold "
            "one digit more than cells; every 2 of the first sees every 2 of the second, so one "
            "set holds no 2 and is locked, and 1 lies in one of them: 1 goes from r3c3" },
        // Box 1's r1c1, r1c2, r1c3 (1 to 4, 3 only in r1c1), a pivot r4c1, r5c1 (3, 5, 6) whose 3s
        // see r1c1 and whose 5s see r6c2, and column 2's r6c2, r8c2, r9c2 (1, 5, 7, 8); the 1s of
        // box 1's set and column 2's meet in r2c2 and r3c2.
        TechniqueCase { "AlsXyWing",
            [] {
                return Position()
                    .only(1, 1, { 1, 2, 3 })
                    .only(1, 2, { 1, 2, 4 })
                    .only(1, 3, { 1, 2, 4 })
                    .only(4, 1, { 3, 5, 6 })
                    .only(5, 1, { 3, 5, 6 })
                    .only(6, 2, { 1, 5, 7 })
                    .only(8, 2, { 1, 7, 8 })
                    .only(9, 2, { 1, 7, 8 });
            },
            Step { Technique::AlsXyWing,
                { rc(1, 1), rc(1, 2), rc(1, 3), rc(4, 1), rc(5, 1), rc(6, 2), rc(8, 2), rc(9, 2) },
                { 3, 5, 1 }, { boxUnit(1), columnUnit(2), boxUnit(4) }, std::nullopt,
                each({ rc(2, 2), rc(3, 2) }, { 1 }), {}, {},
                { { rc(1, 1), rc(1, 2), rc(1, 3) }, { rc(6, 2), rc(8, 2), rc(9, 2) },
                    { rc(4, 1), rc(5, 1) } } },
            "ALS-XY-wing: r1c1, r1c2 and r1c3 in box 1, r6c2, r8c2 and r9c2 in column 2 and r4c1 "
            "and r5c1 in box 4 each hold one digit more than cells; every 3 of the first sees "
            "every 3 of the third, and every 5 of the second every 5 of the third; were 1 in "
            "neither the first nor the second, the first would hold 3, the third 5, and the "
            "second would lack a digit: 1 goes from r2c2, r3c2" }),
    caseName);

} // namespace techniques
