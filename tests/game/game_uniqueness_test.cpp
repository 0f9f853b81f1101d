// When the game lets the hints rest on the puzzle having one solution: only
// while that is known, from the givens still standing or from the digits.
#include "board_grid.h"
#include "game_fixture.h"

#include "temp_dir.h"

#include <functional>

namespace {

using solver::Uniqueness;

// Solved but for r4c6, r4c9, r5c6, r5c9, where 1 and 3 can swap: two solutions.
const char *const TwoSolutions
    = "53467891267219534819834256785976.42.42685.79.713924856961537284287419635345286179";

struct UniquenessCase
{
    const char *name;
    std::function<void(Game &)> play;
    Uniqueness expected;
};

void PrintTo(const UniquenessCase &c, std::ostream *out)
{
    *out << c.name;
}

class GameUniqueness : public GameTest, public ::testing::WithParamInterface<UniquenessCase>
{ };

TEST_P(GameUniqueness, IsKnownOnlyForOneSolution)
{
    GetParam().play(game);
    EXPECT_EQ(game.uniqueness(), GetParam().expected);
}

INSTANTIATE_TEST_SUITE_P(Boards, GameUniqueness,
    ::testing::Values(
        UniquenessCase { "Dealt", [](Game &game) { game.deal(solver::gridFromText(Puzzle)); },
            Uniqueness::Known },
        UniquenessCase { "Pasted",
            [](Game &game) {
                game.paste(Puzzle);
                game.press(Press::Right, 2, 0, 4); // the solution's digit, givens untouched
            },
            Uniqueness::Known },
        UniquenessCase { "LoadedAsText",
            [](Game &game) {
                TempDir dir;
                game.load(dir.write("puzzle.txt", std::string(Puzzle) + "\n"));
            },
            Uniqueness::Known },
        UniquenessCase { "TypedWithOneSolution",
            [](Game &) { Board = boardOf(solver::gridFromText(Puzzle)); }, Uniqueness::Known },
        UniquenessCase { "AGivenGoneButTheDigitsHaveOneSolution",
            [](Game &game) {
                game.paste(Puzzle);
                Board = boardOf(solver::gridFromText(Solution));
                Board[0][0].Value = 0; // r1c1's given
            },
            Uniqueness::Known },
        UniquenessCase { "PastedWithTwoSolutions", [](Game &game) { game.paste(TwoSolutions); },
            Uniqueness::Unknown },
        UniquenessCase { "TypedWithTwoSolutions",
            [](Game &) { Board = boardOf(solver::gridFromText(TwoSolutions)); },
            Uniqueness::Unknown },
        UniquenessCase { "GivensClearedAway",
            [](Game &game) {
                game.paste(Puzzle);
                game.clear();
            },
            Uniqueness::Unknown }),
    [](const auto &info) { return info.param.name; });

} // namespace
