#include "error_report.h"

#include <QCoreApplication>
#include <QMessageBox>

QString errorReportText(const QString &message)
{
    if (!message.isEmpty() && message.back() > QLatin1Char('.'))
        return message + QLatin1Char('.');
    return message;
}

void showErrorReport(QWidget *parent, const QString &message)
{
    QMessageBox box(QMessageBox::Critical, QCoreApplication::applicationName(),
        errorReportText(message), QMessageBox::Ok, parent);
    // The message may quote a file's line or a name: shown as it is, never as markup.
    box.setTextFormat(Qt::PlainText);
    box.exec();
}
