#pragma once

#include <QRect>
#include <QSize>

class QWidget;

// Where a window of the program goes beside the main window: in the first of
// the screen's free strips, right of the main window, left of it, then right
// of, left of, below and above its board, that takes the size wanted whole;
// else in the largest of them, shrunk to fit. It never covers the board.
QRect besideMainWindow(QSize wanted, QRect mainWindow, QRect board, QRect screen);

// Moves and sizes the window so, frame and all, for the main window `main` as it is now.
// The frame is known once the window is shown.
void placeBesideMainWindow(QWidget *window, QSize wanted, const QWidget *main, QRect boardInMain);

// A side window closing gives the keys back to the main window, to the board
// or control that had them, as a window manager would; with none, nothing
// else would. Only when it had them: a window of another program keeps them.
void returnToMainWindow(QWidget *window);
