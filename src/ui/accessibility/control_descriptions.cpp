/*
 * Gives the window's controls, looked up by object name, a translated accessible description and,
 * for the two edit boxes, a name. The Controls table holds only source texts marked under the
 * "TForm1" context. describeControls translates them when it runs, so it must be called after the
 * widgets exist.
 */
#include "accessibility/control_descriptions.h"

#include <QCoreApplication>
#include <QWidget>

namespace {

// One control's texts, as untranslated source strings.
struct ControlText
{
    const char *objectName;
    // A null name leaves the accessible name that Qt takes from the control's caption.
    const char *name; // nullptr: Qt's own, the caption
    const char *description;
};

// The entries are independent of one another. An objectName that matches no widget is skipped
// without notice.
const ControlText Controls[] = {
    { "Button1", nullptr, QT_TRANSLATE_NOOP("TForm1", "Draws the whole board anew.") },
    { "Button2", nullptr,
        QT_TRANSLATE_NOOP("TForm1",
            "Clears the board: empties every cell and clears every pencil mark. Undo brings it "
            "back.") },
    { "Edit1", QT_TRANSLATE_NOOP("TForm1", "Last press"),
        QT_TRANSLATE_NOOP("TForm1",
            "Shows the last press on the board: column and row counted from 0, the digit of the "
            "square pressed, then L for the left button, R for the right, nothing for the "
            "middle.") },
    { "Button3", nullptr,
        QT_TRANSLATE_NOOP(
            "TForm1", "Saves the board, pencil marks included, to a file you choose.") },
    { "Button4", nullptr,
        QT_TRANSLATE_NOOP(
            "TForm1", "Loads a board from a file you choose, or a puzzle written as text.") },
    { "Button5", nullptr,
        QT_TRANSLATE_NOOP("TForm1",
            "Replaces the pencil marks of every cell with the digits its column, row and box "
            "still allow.") },
    { "Button6", nullptr,
        QT_TRANSLATE_NOOP("TForm1",
            "Counts the digits placed twice or more in a column, row or box and shows the count "
            "in the box below.") },
    { "Edit2", QT_TRANSLATE_NOOP("TForm1", "Repeated digits"),
        QT_TRANSLATE_NOOP("TForm1",
            "Shows the count Kontrola made: each digit placed twice or more in a column, row or "
            "box counts once there.") },
};

} // namespace

void describeControls(QWidget *form)
{
    for (const ControlText &control : Controls) {
        // findChild searches the whole tree under the form and returns the first widget with that
        // name.
        auto *widget = form->findChild<QWidget *>(QLatin1String(control.objectName));
        if (!widget)
            continue;
        // Only entries with a name set one, so the buttons keep their captions.
        if (control.name)
            widget->setAccessibleName(QCoreApplication::translate("TForm1", control.name));
        // Every matched control gets a description, whether or not it got a name.
        widget->setAccessibleDescription(
            QCoreApplication::translate("TForm1", control.description));
    }
}
