#pragma once

class QWidget;

// The help: every press, button and key, the keys as the command table has them.
void showHelp(QWidget *parent);
