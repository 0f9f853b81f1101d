#pragma once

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

// The glyph in one cell's ink, a CellSide square with the ruled lines taken out.
CellGlyph glyphOf(const cv::Mat &cellInk);

} // namespace picture
