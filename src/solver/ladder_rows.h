// The ladder of techniques, one row each, simplest first: the order in which
// Hint tries them, the order of `Technique`, the levels of the puzzles that
// need them, and the names the user reads all come from these rows.
//
//   LADDER_ROW(technique, level, needs, family, finder, name, inSentence)
//
// technique: its `Technique`; level: the lowest level of a new puzzle that may
// need it, never lower than the row above's; needs: OneSolution for a
// technique that holds only in a puzzle known to have one solution, else
// AnyPuzzle; family: the `Family` that a solution path's summary counts it
// in, as the finders' folders group them; finder: the function of
// techniques/finders.h that finds it, one finder for a run of rows that it
// finds together, tried once at the run's first row; name: as the user reads
// it, translated in the context "Technique"; inSentence: the name inside a
// sentence, lowered as its language lowers it (names after a person and
// letters keep their capitals).
//
// A new technique is one row here, its finder and its sentence
// (explain/describe.cpp); the compiler names each switch that lacks it.
// No include guard: each includer defines LADDER_ROW to take the columns it needs.

// clang-format off
LADDER_ROW(FullHouse,             Easy,     AnyPuzzle,   Singles,       findFullHouse,             QT_TRANSLATE_NOOP("Technique", "Full house"),                             QT_TRANSLATE_NOOP3("Technique", "full house", "inside a sentence"))
LADDER_ROW(HiddenSingle,          Easy,     AnyPuzzle,   Singles,       findHiddenSingle,          QT_TRANSLATE_NOOP("Technique", "Hidden single"),                          QT_TRANSLATE_NOOP3("Technique", "hidden single", "inside a sentence"))
LADDER_ROW(NakedSingle,           Easy,     AnyPuzzle,   Singles,       findNakedSingle,           QT_TRANSLATE_NOOP("Technique", "Naked single"),                           QT_TRANSLATE_NOOP3("Technique", "naked single", "inside a sentence"))
LADDER_ROW(Pointing,              Medium,   AnyPuzzle,   Intersections, findPointing,              QT_TRANSLATE_NOOP("Technique", "Pointing"),                               QT_TRANSLATE_NOOP3("Technique", "pointing", "inside a sentence"))
LADDER_ROW(Claiming,              Medium,   AnyPuzzle,   Intersections, findClaiming,              QT_TRANSLATE_NOOP("Technique", "Claiming"),                               QT_TRANSLATE_NOOP3("Technique", "claiming", "inside a sentence"))
LADDER_ROW(NakedPair,             Medium,   AnyPuzzle,   Subsets,       findNakedSubset<2>,        QT_TRANSLATE_NOOP("Technique", "Naked pair"),                             QT_TRANSLATE_NOOP3("Technique", "naked pair", "inside a sentence"))
LADDER_ROW(HiddenPair,            Medium,   AnyPuzzle,   Subsets,       findHiddenSubset<2>,       QT_TRANSLATE_NOOP("Technique", "Hidden pair"),                            QT_TRANSLATE_NOOP3("Technique", "hidden pair", "inside a sentence"))
LADDER_ROW(NakedTriple,           Hard,     AnyPuzzle,   Subsets,       findNakedSubset<3>,        QT_TRANSLATE_NOOP("Technique", "Naked triple"),                           QT_TRANSLATE_NOOP3("Technique", "naked triple", "inside a sentence"))
LADDER_ROW(HiddenTriple,          Hard,     AnyPuzzle,   Subsets,       findHiddenSubset<3>,       QT_TRANSLATE_NOOP("Technique", "Hidden triple"),                          QT_TRANSLATE_NOOP3("Technique", "hidden triple", "inside a sentence"))
LADDER_ROW(NakedQuad,             Hard,     AnyPuzzle,   Subsets,       findNakedSubset<4>,        QT_TRANSLATE_NOOP("Technique", "Naked quad"),                             QT_TRANSLATE_NOOP3("Technique", "naked quad", "inside a sentence"))
LADDER_ROW(HiddenQuad,            Hard,     AnyPuzzle,   Subsets,       findHiddenSubset<4>,       QT_TRANSLATE_NOOP("Technique", "Hidden quad"),                            QT_TRANSLATE_NOOP3("Technique", "hidden quad", "inside a sentence"))
LADDER_ROW(XWing,                 Hard,     AnyPuzzle,   Fish,          findFish<2>,               QT_TRANSLATE_NOOP("Technique", "X-wing"),                                 QT_TRANSLATE_NOOP3("Technique", "X-wing", "inside a sentence"))
LADDER_ROW(Swordfish,             Hard,     AnyPuzzle,   Fish,          findFish<3>,               QT_TRANSLATE_NOOP("Technique", "Swordfish"),                              QT_TRANSLATE_NOOP3("Technique", "swordfish", "inside a sentence"))
LADDER_ROW(XyWing,                Hard,     AnyPuzzle,   Wings,         findXyWing,                QT_TRANSLATE_NOOP("Technique", "XY-wing"),                                QT_TRANSLATE_NOOP3("Technique", "XY-wing", "inside a sentence"))
LADDER_ROW(XyzWing,               Hard,     AnyPuzzle,   Wings,         findXyzWing,               QT_TRANSLATE_NOOP("Technique", "XYZ-wing"),                               QT_TRANSLATE_NOOP3("Technique", "XYZ-wing", "inside a sentence"))
LADDER_ROW(Jellyfish,             VeryHard, AnyPuzzle,   Fish,          findFish<4>,               QT_TRANSLATE_NOOP("Technique", "Jellyfish"),                              QT_TRANSLATE_NOOP3("Technique", "jellyfish", "inside a sentence"))
LADDER_ROW(RemotePairs,           VeryHard, AnyPuzzle,   Chains,        findRemotePairs,           QT_TRANSLATE_NOOP("Technique", "Remote pairs"),                           QT_TRANSLATE_NOOP3("Technique", "remote pairs", "inside a sentence"))
LADDER_ROW(Skyscraper,            VeryHard, AnyPuzzle,   Chains,        findSingleDigitPattern,    QT_TRANSLATE_NOOP("Technique", "Skyscraper"),                             QT_TRANSLATE_NOOP3("Technique", "skyscraper", "inside a sentence"))
LADDER_ROW(TwoStringKite,         VeryHard, AnyPuzzle,   Chains,        findSingleDigitPattern,    QT_TRANSLATE_NOOP("Technique", "Two-string kite"),                        QT_TRANSLATE_NOOP3("Technique", "two-string kite", "inside a sentence"))
LADDER_ROW(TurbotFish,            VeryHard, AnyPuzzle,   Chains,        findSingleDigitPattern,    QT_TRANSLATE_NOOP("Technique", "Turbot fish"),                            QT_TRANSLATE_NOOP3("Technique", "turbot fish", "inside a sentence"))
LADDER_ROW(EmptyRectangle,        VeryHard, AnyPuzzle,   Chains,        findEmptyRectangle,        QT_TRANSLATE_NOOP("Technique", "Empty rectangle"),                        QT_TRANSLATE_NOOP3("Technique", "empty rectangle", "inside a sentence"))
LADDER_ROW(FinnedXWing,           VeryHard, AnyPuzzle,   Fish,          findFinnedFish<2>,         QT_TRANSLATE_NOOP("Technique", "Finned X-wing"),                          QT_TRANSLATE_NOOP3("Technique", "finned X-wing", "inside a sentence"))
LADDER_ROW(SashimiXWing,          VeryHard, AnyPuzzle,   Fish,          findFinnedFish<2>,         QT_TRANSLATE_NOOP("Technique", "Sashimi X-wing"),                         QT_TRANSLATE_NOOP3("Technique", "sashimi X-wing", "inside a sentence"))
LADDER_ROW(FinnedSwordfish,       VeryHard, AnyPuzzle,   Fish,          findFinnedFish<3>,         QT_TRANSLATE_NOOP("Technique", "Finned swordfish"),                       QT_TRANSLATE_NOOP3("Technique", "finned swordfish", "inside a sentence"))
LADDER_ROW(SashimiSwordfish,      VeryHard, AnyPuzzle,   Fish,          findFinnedFish<3>,         QT_TRANSLATE_NOOP("Technique", "Sashimi swordfish"),                      QT_TRANSLATE_NOOP3("Technique", "sashimi swordfish", "inside a sentence"))
LADDER_ROW(FinnedJellyfish,       VeryHard, AnyPuzzle,   Fish,          findFinnedFish<4>,         QT_TRANSLATE_NOOP("Technique", "Finned jellyfish"),                       QT_TRANSLATE_NOOP3("Technique", "finned jellyfish", "inside a sentence"))
LADDER_ROW(SashimiJellyfish,      VeryHard, AnyPuzzle,   Fish,          findFinnedFish<4>,         QT_TRANSLATE_NOOP("Technique", "Sashimi jellyfish"),                      QT_TRANSLATE_NOOP3("Technique", "sashimi jellyfish", "inside a sentence"))
LADDER_ROW(WWing,                 VeryHard, AnyPuzzle,   Wings,         findWWing,                 QT_TRANSLATE_NOOP("Technique", "W-wing"),                                 QT_TRANSLATE_NOOP3("Technique", "W-wing", "inside a sentence"))
LADDER_ROW(WxyzWing,              VeryHard, AnyPuzzle,   Wings,         findWxyzWing,              QT_TRANSLATE_NOOP("Technique", "WXYZ-wing"),                              QT_TRANSLATE_NOOP3("Technique", "WXYZ-wing", "inside a sentence"))
LADDER_ROW(UniqueRectangle,       VeryHard, OneSolution, Uniqueness,    findUniqueRectangle,       QT_TRANSLATE_NOOP("Technique", "Unique rectangle"),                       QT_TRANSLATE_NOOP3("Technique", "unique rectangle", "inside a sentence"))
LADDER_ROW(UniqueRectangleType2,  VeryHard, OneSolution, Uniqueness,    findUniqueRectangleType2,  QT_TRANSLATE_NOOP("Technique", "Unique rectangle type 2"),                QT_TRANSLATE_NOOP3("Technique", "unique rectangle type 2", "inside a sentence"))
LADDER_ROW(UniqueRectangleType3,  VeryHard, OneSolution, Uniqueness,    findUniqueRectangleType3,  QT_TRANSLATE_NOOP("Technique", "Unique rectangle type 3"),                QT_TRANSLATE_NOOP3("Technique", "unique rectangle type 3", "inside a sentence"))
LADDER_ROW(UniqueRectangleType4,  VeryHard, OneSolution, Uniqueness,    findUniqueRectangleType4,  QT_TRANSLATE_NOOP("Technique", "Unique rectangle type 4"),                QT_TRANSLATE_NOOP3("Technique", "unique rectangle type 4", "inside a sentence"))
LADDER_ROW(UniqueRectangleType5,  VeryHard, OneSolution, Uniqueness,    findUniqueRectangleType5,  QT_TRANSLATE_NOOP("Technique", "Unique rectangle type 5"),                QT_TRANSLATE_NOOP3("Technique", "unique rectangle type 5", "inside a sentence"))
LADDER_ROW(UniqueRectangleType6,  VeryHard, OneSolution, Uniqueness,    findUniqueRectangleType6,  QT_TRANSLATE_NOOP("Technique", "Unique rectangle type 6"),                QT_TRANSLATE_NOOP3("Technique", "unique rectangle type 6", "inside a sentence"))
LADDER_ROW(HiddenUniqueRectangle, VeryHard, OneSolution, Uniqueness,    findHiddenUniqueRectangle, QT_TRANSLATE_NOOP("Technique", "Hidden unique rectangle"),                QT_TRANSLATE_NOOP3("Technique", "hidden unique rectangle", "inside a sentence"))
LADDER_ROW(BugPlusOne,            VeryHard, OneSolution, Uniqueness,    findBugPlusOne,            QT_TRANSLATE_NOOP("Technique", "BUG+1"),                                  QT_TRANSLATE_NOOP3("Technique", "BUG+1", "inside a sentence"))
LADDER_ROW(SimpleColouringWrap,   VeryHard, AnyPuzzle,   Colouring,     findSimpleColouring,       QT_TRANSLATE_NOOP("Technique", "Simple colouring wrap"),                  QT_TRANSLATE_NOOP3("Technique", "simple colouring wrap", "inside a sentence"))
LADDER_ROW(SimpleColouringTrap,   VeryHard, AnyPuzzle,   Colouring,     findSimpleColouring,       QT_TRANSLATE_NOOP("Technique", "Simple colouring trap"),                  QT_TRANSLATE_NOOP3("Technique", "simple colouring trap", "inside a sentence"))
LADDER_ROW(MultiColouringType2,   VeryHard, AnyPuzzle,   Colouring,     findMultiColouring,        QT_TRANSLATE_NOOP("Technique", "Multi-colouring type 2"),                 QT_TRANSLATE_NOOP3("Technique", "multi-colouring type 2", "inside a sentence"))
LADDER_ROW(MultiColouringType1,   VeryHard, AnyPuzzle,   Colouring,     findMultiColouring,        QT_TRANSLATE_NOOP("Technique", "Multi-colouring type 1"),                 QT_TRANSLATE_NOOP3("Technique", "multi-colouring type 1", "inside a sentence"))
LADDER_ROW(XChain,                VeryHard, AnyPuzzle,   Chains,        findXChain,                QT_TRANSLATE_NOOP("Technique", "X-chain"),                                QT_TRANSLATE_NOOP3("Technique", "X-chain", "inside a sentence"))
LADDER_ROW(XyChain,               VeryHard, AnyPuzzle,   Chains,        findXyChain,               QT_TRANSLATE_NOOP("Technique", "XY-chain"),                               QT_TRANSLATE_NOOP3("Technique", "XY-chain", "inside a sentence"))
LADDER_ROW(UniqueRectangleMissingMark, VeryHard, OneSolution, Uniqueness,    findUniqueRectangleMissingMark,QT_TRANSLATE_NOOP("Technique", "Unique rectangle missing a mark"),        QT_TRANSLATE_NOOP3("Technique", "unique rectangle missing a mark", "inside a sentence"))
LADDER_ROW(Aic,                   VeryHard, AnyPuzzle,   Chains,        findAic,                   QT_TRANSLATE_NOOP("Technique", "Alternating inference chain"),            QT_TRANSLATE_NOOP3("Technique", "alternating inference chain", "inside a sentence"))
LADDER_ROW(ContinuousNiceLoop,    VeryHard, AnyPuzzle,   Chains,        findAic,                   QT_TRANSLATE_NOOP("Technique", "Continuous nice loop"),                   QT_TRANSLATE_NOOP3("Technique", "continuous nice loop", "inside a sentence"))
LADDER_ROW(GroupedAic,            VeryHard, AnyPuzzle,   Chains,        findGroupedAic,            QT_TRANSLATE_NOOP("Technique", "Grouped alternating inference chain"),    QT_TRANSLATE_NOOP3("Technique", "grouped alternating inference chain", "inside a sentence"))
LADDER_ROW(GroupedNiceLoop,       VeryHard, AnyPuzzle,   Chains,        findGroupedAic,            QT_TRANSLATE_NOOP("Technique", "Grouped continuous nice loop"),           QT_TRANSLATE_NOOP3("Technique", "grouped continuous nice loop", "inside a sentence"))
LADDER_ROW(SueDeCoq,              VeryHard, AnyPuzzle,   Sets,          findSueDeCoq,              QT_TRANSLATE_NOOP("Technique", "Sue de Coq"),                             QT_TRANSLATE_NOOP3("Technique", "Sue de Coq", "inside a sentence"))
LADDER_ROW(AlsXz,                 VeryHard, AnyPuzzle,   Sets,          findAlsXz,                 QT_TRANSLATE_NOOP("Technique", "ALS-XZ"),                                 QT_TRANSLATE_NOOP3("Technique", "ALS-XZ", "inside a sentence"))
LADDER_ROW(DoublyLinkedAlsXz,     VeryHard, AnyPuzzle,   Sets,          findDoublyLinkedAlsXz,     QT_TRANSLATE_NOOP("Technique", "Doubly linked ALS-XZ"),                   QT_TRANSLATE_NOOP3("Technique", "doubly linked ALS-XZ", "inside a sentence"))
LADDER_ROW(AlsXyWing,             VeryHard, AnyPuzzle,   Sets,          findAlsXyWing,             QT_TRANSLATE_NOOP("Technique", "ALS-XY-wing"),                            QT_TRANSLATE_NOOP3("Technique", "ALS-XY-wing", "inside a sentence"))
LADDER_ROW(AlsChain,              VeryHard, AnyPuzzle,   Sets,          findAlsChain,              QT_TRANSLATE_NOOP("Technique", "ALS chain"),                              QT_TRANSLATE_NOOP3("Technique", "ALS chain", "inside a sentence"))
LADDER_ROW(DeathBlossom,          VeryHard, AnyPuzzle,   Sets,          findDeathBlossom,          QT_TRANSLATE_NOOP("Technique", "Death blossom"),                          QT_TRANSLATE_NOOP3("Technique", "death blossom", "inside a sentence"))
LADDER_ROW(FrankenFish,           VeryHard, AnyPuzzle,   Fish,          findFrankenFish,           QT_TRANSLATE_NOOP("Technique", "Franken fish"),                           QT_TRANSLATE_NOOP3("Technique", "Franken fish", "inside a sentence"))
LADDER_ROW(FinnedFrankenFish,     VeryHard, AnyPuzzle,   Fish,          findFrankenFish,           QT_TRANSLATE_NOOP("Technique", "Finned Franken fish"),                    QT_TRANSLATE_NOOP3("Technique", "finned Franken fish", "inside a sentence"))
LADDER_ROW(MutantFish,            Extreme,  AnyPuzzle,   Fish,          findMutantFish,            QT_TRANSLATE_NOOP("Technique", "Mutant fish"),                            QT_TRANSLATE_NOOP3("Technique", "mutant fish", "inside a sentence"))
LADDER_ROW(FinnedMutantFish,      Extreme,  AnyPuzzle,   Fish,          findMutantFish,            QT_TRANSLATE_NOOP("Technique", "Finned mutant fish"),                     QT_TRANSLATE_NOOP3("Technique", "finned mutant fish", "inside a sentence"))
LADDER_ROW(ContradictionChain,    Extreme,  AnyPuzzle,   Forcing,       findForcingChain,          QT_TRANSLATE_NOOP("Technique", "Contradiction chain"),                    QT_TRANSLATE_NOOP3("Technique", "contradiction chain", "inside a sentence"))
LADDER_ROW(CellForcingChain,      Extreme,  AnyPuzzle,   Forcing,       findForcingChain,          QT_TRANSLATE_NOOP("Technique", "Cell forcing chain"),                     QT_TRANSLATE_NOOP3("Technique", "cell forcing chain", "inside a sentence"))
LADDER_ROW(UnitForcingChain,      Extreme,  AnyPuzzle,   Forcing,       findForcingChain,          QT_TRANSLATE_NOOP("Technique", "Group forcing chain"),                    QT_TRANSLATE_NOOP3("Technique", "group forcing chain", "inside a sentence"))
LADDER_ROW(ForcingNet,            Extreme,  AnyPuzzle,   Forcing,       findForcingChain,          QT_TRANSLATE_NOOP("Technique", "Forcing net"),                            QT_TRANSLATE_NOOP3("Technique", "forcing net", "inside a sentence"))
LADDER_ROW(NestedForcingNet,      Extreme,  AnyPuzzle,   Forcing,       findNestedForcingNet,      QT_TRANSLATE_NOOP("Technique", "Nested forcing net"),                     QT_TRANSLATE_NOOP3("Technique", "nested forcing net", "inside a sentence"))
// clang-format on
