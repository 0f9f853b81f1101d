#pragma once

class QWidget;

// Gives the window's buttons and edit boxes, found by their names, an
// accessible description in English of what each does, and the edit boxes a
// name: their text is what they show, not what they are. Captions stay.
void describeControls(QWidget *form);
