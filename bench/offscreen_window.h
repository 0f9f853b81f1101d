#pragma once

#include "board.h"
#include "tform1.h"
#include "typical_board.h"

#include <QTest>

// The window benchmarks' start: the real window shown offscreen with the
// typical board drawn. False when it never shows.
inline bool showTypicalBoard(TForm1 &window)
{
    Board = typicalBoard();
    window.show();
    if (!QTest::qWaitForWindowExposed(&window))
        return false;
    window.DrawBoard();
    return true;
}
