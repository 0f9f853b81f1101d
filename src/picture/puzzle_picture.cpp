#include "puzzle_picture.h"

namespace picture {

std::optional<PuzzleReading> readPuzzle(const GreyImage &)
{
    return std::nullopt;
}

} // namespace picture
