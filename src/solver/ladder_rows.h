// The ladder of techniques, one row each, simplest first: the order in which
// Hint tries them, the order of `Technique`, the levels of the puzzles that
// need them, and the names the user reads all come from these rows.
//
//   LADDER_ROW(technique, level, needs, finder, name)
//
// technique: its `Technique`; level: the lowest level of a new puzzle that may
// need it, never lower than the row above's; needs: OneSolution for a
// technique that holds only in a puzzle known to have one solution, else
// AnyPuzzle; finder: the function of techniques/finders.h that finds it, one
// finder for a run of rows that it finds together (a family), tried once at
// the family's first row; name: as the user reads it, translated in the
// context "Technique".
//
// A new technique is one row here, its finder and its sentence
// (explain/describe.cpp); the compiler names each switch that lacks it.
// No include guard: each includer defines LADDER_ROW to take the columns it needs.

// clang-format off
LADDER_ROW(FullHouse,             Easy,     AnyPuzzle,   findFullHouse,             QT_TRANSLATE_NOOP("Technique", "Full house"))
LADDER_ROW(HiddenSingle,          Easy,     AnyPuzzle,   findHiddenSingle,          QT_TRANSLATE_NOOP("Technique", "Hidden single"))
LADDER_ROW(NakedSingle,           Easy,     AnyPuzzle,   findNakedSingle,           QT_TRANSLATE_NOOP("Technique", "Naked single"))
LADDER_ROW(Pointing,              Medium,   AnyPuzzle,   findPointing,              QT_TRANSLATE_NOOP("Technique", "Pointing"))
LADDER_ROW(Claiming,              Medium,   AnyPuzzle,   findClaiming,              QT_TRANSLATE_NOOP("Technique", "Claiming"))
LADDER_ROW(NakedPair,             Medium,   AnyPuzzle,   findNakedSubset<2>,        QT_TRANSLATE_NOOP("Technique", "Naked pair"))
LADDER_ROW(HiddenPair,            Medium,   AnyPuzzle,   findHiddenSubset<2>,       QT_TRANSLATE_NOOP("Technique", "Hidden pair"))
LADDER_ROW(NakedTriple,           Hard,     AnyPuzzle,   findNakedSubset<3>,        QT_TRANSLATE_NOOP("Technique", "Naked triple"))
LADDER_ROW(HiddenTriple,          Hard,     AnyPuzzle,   findHiddenSubset<3>,       QT_TRANSLATE_NOOP("Technique", "Hidden triple"))
LADDER_ROW(NakedQuad,             Hard,     AnyPuzzle,   findNakedSubset<4>,        QT_TRANSLATE_NOOP("Technique", "Naked quad"))
LADDER_ROW(HiddenQuad,            Hard,     AnyPuzzle,   findHiddenSubset<4>,       QT_TRANSLATE_NOOP("Technique", "Hidden quad"))
LADDER_ROW(XWing,                 Hard,     AnyPuzzle,   findFish<2>,               QT_TRANSLATE_NOOP("Technique", "X-wing"))
LADDER_ROW(Swordfish,             Hard,     AnyPuzzle,   findFish<3>,               QT_TRANSLATE_NOOP("Technique", "Swordfish"))
LADDER_ROW(XyWing,                Hard,     AnyPuzzle,   findXyWing,                QT_TRANSLATE_NOOP("Technique", "XY-wing"))
LADDER_ROW(XyzWing,               Hard,     AnyPuzzle,   findXyzWing,               QT_TRANSLATE_NOOP("Technique", "XYZ-wing"))
LADDER_ROW(Jellyfish,             VeryHard, AnyPuzzle,   findFish<4>,               QT_TRANSLATE_NOOP("Technique", "Jellyfish"))
LADDER_ROW(FinnedXWing,           VeryHard, AnyPuzzle,   findFinnedFish<2>,         QT_TRANSLATE_NOOP("Technique", "Finned X-wing"))
LADDER_ROW(SashimiXWing,          VeryHard, AnyPuzzle,   findFinnedFish<2>,         QT_TRANSLATE_NOOP("Technique", "Sashimi X-wing"))
LADDER_ROW(FinnedSwordfish,       VeryHard, AnyPuzzle,   findFinnedFish<3>,         QT_TRANSLATE_NOOP("Technique", "Finned swordfish"))
LADDER_ROW(SashimiSwordfish,      VeryHard, AnyPuzzle,   findFinnedFish<3>,         QT_TRANSLATE_NOOP("Technique", "Sashimi swordfish"))
LADDER_ROW(FinnedJellyfish,       VeryHard, AnyPuzzle,   findFinnedFish<4>,         QT_TRANSLATE_NOOP("Technique", "Finned jellyfish"))
LADDER_ROW(SashimiJellyfish,      VeryHard, AnyPuzzle,   findFinnedFish<4>,         QT_TRANSLATE_NOOP("Technique", "Sashimi jellyfish"))
LADDER_ROW(Skyscraper,            VeryHard, AnyPuzzle,   findSingleDigitPattern,    QT_TRANSLATE_NOOP("Technique", "Skyscraper"))
LADDER_ROW(TwoStringKite,         VeryHard, AnyPuzzle,   findSingleDigitPattern,    QT_TRANSLATE_NOOP("Technique", "Two-string kite"))
LADDER_ROW(TurbotFish,            VeryHard, AnyPuzzle,   findSingleDigitPattern,    QT_TRANSLATE_NOOP("Technique", "Turbot fish"))
LADDER_ROW(EmptyRectangle,        VeryHard, AnyPuzzle,   findEmptyRectangle,        QT_TRANSLATE_NOOP("Technique", "Empty rectangle"))
LADDER_ROW(WWing,                 VeryHard, AnyPuzzle,   findWWing,                 QT_TRANSLATE_NOOP("Technique", "W-wing"))
LADDER_ROW(WxyzWing,              VeryHard, AnyPuzzle,   findWxyzWing,              QT_TRANSLATE_NOOP("Technique", "WXYZ-wing"))
LADDER_ROW(UniqueRectangle,       VeryHard, OneSolution, findUniqueRectangle,       QT_TRANSLATE_NOOP("Technique", "Unique rectangle"))
LADDER_ROW(UniqueRectangleType2,  VeryHard, OneSolution, findUniqueRectangleType2,  QT_TRANSLATE_NOOP("Technique", "Unique rectangle type 2"))
LADDER_ROW(UniqueRectangleType4,  VeryHard, OneSolution, findUniqueRectangleType4,  QT_TRANSLATE_NOOP("Technique", "Unique rectangle type 4"))
LADDER_ROW(HiddenUniqueRectangle, VeryHard, OneSolution, findHiddenUniqueRectangle, QT_TRANSLATE_NOOP("Technique", "Hidden unique rectangle"))
LADDER_ROW(BugPlusOne,            VeryHard, OneSolution, findBugPlusOne,            QT_TRANSLATE_NOOP("Technique", "BUG+1"))
LADDER_ROW(XChain,                VeryHard, AnyPuzzle,   findXChain,                QT_TRANSLATE_NOOP("Technique", "X-chain"))
LADDER_ROW(XyChain,               VeryHard, AnyPuzzle,   findXyChain,               QT_TRANSLATE_NOOP("Technique", "XY-chain"))
LADDER_ROW(RemotePairs,           VeryHard, AnyPuzzle,   findXyChain,               QT_TRANSLATE_NOOP("Technique", "Remote pairs"))
LADDER_ROW(Aic,                   VeryHard, AnyPuzzle,   findAic,                   QT_TRANSLATE_NOOP("Technique", "Alternating inference chain"))
LADDER_ROW(ContinuousNiceLoop,    VeryHard, AnyPuzzle,   findAic,                   QT_TRANSLATE_NOOP("Technique", "Continuous nice loop"))
LADDER_ROW(GroupedAic,            VeryHard, AnyPuzzle,   findGroupedAic,            QT_TRANSLATE_NOOP("Technique", "Grouped alternating inference chain"))
LADDER_ROW(GroupedNiceLoop,       VeryHard, AnyPuzzle,   findGroupedAic,            QT_TRANSLATE_NOOP("Technique", "Grouped continuous nice loop"))
LADDER_ROW(AlsXz,                 VeryHard, AnyPuzzle,   findAlsXz,                 QT_TRANSLATE_NOOP("Technique", "ALS-XZ"))
LADDER_ROW(AlsXyWing,             VeryHard, AnyPuzzle,   findAlsXyWing,             QT_TRANSLATE_NOOP("Technique", "ALS-XY-wing"))
LADDER_ROW(SueDeCoq,              VeryHard, AnyPuzzle,   findSueDeCoq,              QT_TRANSLATE_NOOP("Technique", "Sue de Coq"))
LADDER_ROW(ContradictionChain,    Extreme,  AnyPuzzle,   findForcingChain,          QT_TRANSLATE_NOOP("Technique", "Contradiction chain"))
LADDER_ROW(CellForcingChain,      Extreme,  AnyPuzzle,   findForcingChain,          QT_TRANSLATE_NOOP("Technique", "Cell forcing chain"))
LADDER_ROW(UnitForcingChain,      Extreme,  AnyPuzzle,   findForcingChain,          QT_TRANSLATE_NOOP("Technique", "Group forcing chain"))
LADDER_ROW(ForcingNet,            Extreme,  AnyPuzzle,   findForcingChain,          QT_TRANSLATE_NOOP("Technique", "Forcing net"))
LADDER_ROW(NestedForcingNet,      Extreme,  AnyPuzzle,   findNestedForcingNet,      QT_TRANSLATE_NOOP("Technique", "Nested forcing net"))
// clang-format on
