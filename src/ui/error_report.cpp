/*
 * Ends a message with a full stop when it lacks one and shows it to the user in a critical message
 * box.
 */
#include "error_report.h"

#include "message_box.h"

QString errorReportText(const QString &message)
{
    if (!message.isEmpty() && message.back() > QLatin1Char('.'))
        return message + QLatin1Char('.');
    return message;
}

void showErrorReport(QWidget *parent, const QString &message)
{
    showMessage(parent, QMessageBox::Critical, errorReportText(message));
}
