#pragma once

// Sudoku Explainer's difficulty of each technique it knows (its 1.2.1 set),
// before any increase for a chain's length. A puzzle's SER is the highest of
// these over the steps SE takes, SE always taking the easiest it sees.
namespace solver::se {

inline constexpr double FullHouse = 1.0; // the last empty cell of a group
inline constexpr double HiddenSingleInBox = 1.2;
inline constexpr double HiddenSingleInLine = 1.5;
// A pointing or claiming that leaves a hidden single, or a hidden pair or
// triple whose cells lose a digit that is then hidden single: SE counts
// them with the single, before it looks at any mark struck for its own sake.
inline constexpr double DirectPointing = 1.7;
inline constexpr double DirectClaiming = 1.9;
inline constexpr double DirectHiddenPair = 2.0;
inline constexpr double NakedSingle = 2.3;
inline constexpr double DirectHiddenTriple = 2.5;
inline constexpr double Pointing = 2.6;
inline constexpr double Claiming = 2.8;
inline constexpr double NakedPair = 3.0;
inline constexpr double XWing = 3.2;
inline constexpr double HiddenPair = 3.4;
inline constexpr double NakedTriple = 3.6;
inline constexpr double Swordfish = 3.8;
inline constexpr double HiddenTriple = 4.0;
inline constexpr double XyWing = 4.2;
inline constexpr double XyzWing = 4.4;
inline constexpr double UniqueRectangle = 4.5; // a loop of 4 cells; longer loops more
inline constexpr double NakedQuad = 5.0;
inline constexpr double Jellyfish = 5.2;
inline constexpr double HiddenQuad = 5.4;
inline constexpr double BugOne = 5.6; // BUG type 1; its other types 5.7 and up
inline constexpr double AlignedPairExclusion = 6.2;
// Chains of one kind of link (one digit, or bivalue cells only), as a loop
// or as a chain from an assumption; chains that mix both kinds.
inline constexpr double OneKindLoop = 6.5;
inline constexpr double OneKindChain = 6.6;
inline constexpr double MixedChain = 7.0;
inline constexpr double AlignedTripleExclusion = 7.5;
inline constexpr double Nishio = 7.5;
inline constexpr double MultipleChains = 8.0; // from each digit of a cell or place of a digit
inline constexpr double DynamicChains = 8.5;
inline constexpr double DynamicChainsPlus = 9.0;
inline constexpr double NestedChains = 9.5; // static chains nested in dynamic ones
inline constexpr double NestedMultipleChains = 10.0; // multiple chains nested

} // namespace solver::se
