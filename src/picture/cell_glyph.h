#pragma once

#include "board_geometry.h"

#include <opencv2/core.hpp>

namespace picture {

// What a cell holds: nothing printed (empty, or only pencil marks and small
// candidates), a printed digit, or ink between the two that may be either.
struct CellGlyph
{
    enum class Kind { Empty, Digit, Doubtful };
    Kind kind = Kind::Empty;
    cv::Mat mask; // the printed glyph's ink, cut to its bounds; set unless Empty
};

// How far from the tallest part of a cell's ink the glyph's other parts lie, in
// pixels: near in a blurred picture, where bits further off are as likely noise;
// further where the ink is crisp, as a serif 2 drawn small loses its hairline
// and its foot lies a sixth of the cell below the rest.
constexpr int BlurredReach = CellSide / 12;
constexpr int CrispReach = CellSide / 6;

// The glyph in one cell's ink, a CellSide square with the ruled lines taken out.
CellGlyph glyphOf(const cv::Mat &cellInk, int reach);

} // namespace picture
