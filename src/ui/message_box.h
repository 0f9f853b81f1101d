#pragma once

#include <QMessageBox>
#include <QString>

class QWidget;

// A modal message box of the program, captioned with the application's
// name. Its text is shown exactly as it is, never read as markup: it may
// quote a file, a name or pasted text.
void showMessage(QWidget *parent, QMessageBox::Icon icon, const QString &text);

// The same with a button for an action beside OK; true when it was chosen.
// Escape presses OK; the action's text names its key with an '&'.
bool askMessage(
    QWidget *parent, QMessageBox::Icon icon, const QString &text, const QString &action);
