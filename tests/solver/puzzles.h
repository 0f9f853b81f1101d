#pragma once

// Boards the solver tests share, row by row, '.' for an empty cell.
namespace puzzles {

inline constexpr const char *Solved
    = "534678912672195348198342567859761423426853791713924856961537284287419635345286179";

// One solution; only singles needed.
inline constexpr const char *Easy
    = ".....3.92.35.6.......9...1.2......8..6.7.1...1.9.....4......16...2..84..7....6...";
inline constexpr const char *EasySolution
    = "416873592935162847827954316254639781368741925179285634583427169692518473741396258";

// Solved, less r4c6, r4c9, r5c6, r5c9: 1 and 3 can swap there.
inline constexpr const char *DeadlyPattern
    = "53467891267219534819834256785976.42.42685.79.713924856961537284287419635345286179";

// Easy with a 6 in r1c1: no repeated digit and every cell has a candidate,
// yet there is no solution.
inline constexpr const char *DeepContradiction
    = "6....3.92.35.6.......9...1.2......8..6.7.1...1.9.....4......16...2..84..7....6...";

// r1c1 has no candidate left: row 1 holds 1..4, column 1 holds 5..8, box 1 holds 9.
inline constexpr const char *EmptyCellWithoutCandidate = "...1234.."
                                                         ".9......."
                                                         "........."
                                                         "5........"
                                                         "6........"
                                                         "7........"
                                                         "8........"
                                                         "........."
                                                         ".........";

} // namespace puzzles
