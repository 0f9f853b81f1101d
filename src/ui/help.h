#pragma once

class QWidget;

// The help: every press, button and key, the keys as the command table has
// them, in a window that scrolls, sized to fit the screen, closed by Escape.
void showHelp(QWidget *parent);
