#include "message_box.h"

#include <QCoreApplication>
#include <QPushButton>

void showMessage(QWidget *parent, QMessageBox::Icon icon, const QString &text)
{
    QMessageBox box(icon, QCoreApplication::applicationName(), text, QMessageBox::Ok, parent);
    box.setTextFormat(Qt::PlainText);
    box.exec();
}

bool askMessage(QWidget *parent, QMessageBox::Icon icon, const QString &text, const QString &action)
{
    QMessageBox box(icon, QCoreApplication::applicationName(), text, QMessageBox::Ok, parent);
    box.setTextFormat(Qt::PlainText);
    const QAbstractButton *chosen = box.addButton(action, QMessageBox::AcceptRole);
    // Qt gives Escape to a box's only button, or to its Cancel: here OK changes nothing.
    box.setEscapeButton(QMessageBox::Ok);
    box.exec();
    return box.clickedButton() == chosen;
}
