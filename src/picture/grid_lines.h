#pragma once

#include <opencv2/core.hpp>

namespace picture {

// A straightened grid's ink, set pixels where it is dark, split into the
// grid's ruled lines and what the cells hold.
struct GridInk
{
    cv::Mat across; // the lines ruled across
    cv::Mat down; // the lines ruled down
    cv::Mat cells; // the rest, with a pixel's margin cleared around the lines
    // Where `cells` holds each cell's ink at its own level: the same at the
    // picture's level, to check each reading against; else empty.
    cv::Mat cellsAtPictureLevel;
};

GridInk separateGridLines(const cv::Mat &grid);

// Whether the lines are a Sudoku grid's: all ten ruled across and down where
// nine equal cells put them, and none halfway between.
bool hasSudokuLines(const GridInk &ink);

} // namespace picture
