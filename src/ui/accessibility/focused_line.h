#pragma once

class QAbstractItemView;

// The line of a list of the workbench's windows that the screen reader reads
// when the list has the focus. A list that takes the focus with its lines
// already there tells the reader its current line first and itself after,
// and Orca reads the last it is told: the list, not the line; a list whose
// lines come after the focus tells no line at all. So once the focus has
// landed, and once the lines have come, the current line (the first if none
// is) is told again. It is made current without being chosen: the list's
// signals stay quiet, and nothing is drawn for it.
void tellFocusedLine(QAbstractItemView *list);

// Tells the focused line, as above, each time the list takes the focus.
void tellFocusedLineOnFocus(QAbstractItemView *list);
