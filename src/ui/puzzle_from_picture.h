#pragma once

#include "game.h"

#include <QString>

#include <functional>
#include <vector>

class QImage;
class QWidget;

// "Check r4c3 and r7c1 against the picture.": the cells, numbered 0-80 row
// by row, named and joined as the program's sentences name and join them.
QString unclearCellsText(const std::vector<int> &cells);

// Reads the puzzle in the picture, under a busy cursor, and places it as a
// paste of its text does: one undo step, its digits the givens. show draws
// it, told as the change named; then a box names the cells read unclearly,
// if any. A picture without a grid changes nothing: std::runtime_error says so.
void placePicturePuzzle(QWidget *parent, Game &game, const QImage &picture, BoardChange named,
    const std::function<void(const Outcome &)> &show);
