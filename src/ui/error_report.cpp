#include "error_report.h"

#include <QCoreApplication>
#include <QMessageBox>

QString ErrorReportText(const QString &message)
{
    if (!message.isEmpty() && message.back() > QLatin1Char('.'))
        return message + QLatin1Char('.');
    return message;
}

void ShowErrorReport(QWidget *parent, const QString &message)
{
    QMessageBox box(QMessageBox::Critical, QCoreApplication::applicationName(),
        ErrorReportText(message), QMessageBox::Ok, parent);
    box.exec();
}
