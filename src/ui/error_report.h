#pragma once

#include <QString>

class QWidget;

// The text the error report shows: the message, with a full stop added
// when its last character sorts after "." ("File not found" becomes
// "File not found.").
QString errorReportText(const QString &message);

// Shows a failure's message in a modal critical message box captioned with
// the application's name, with one OK button, and returns when it is closed.
void showErrorReport(QWidget *parent, const QString &message);
