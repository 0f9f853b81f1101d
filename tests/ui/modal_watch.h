#pragma once

#include <QAbstractButton>
#include <QApplication>
#include <QLabel>
#include <QMessageBox>
#include <QTimer>

#include <functional>
#include <optional>

// Hint's box, which is not modal: open after the key that opened it returns.
inline QMessageBox *openHintBox()
{
    for (QWidget *widget : QApplication::topLevelWidgets())
        if (widget->objectName() == QLatin1String("hintBox") && widget->isVisible())
            return qobject_cast<QMessageBox *>(widget);
    return nullptr;
}

// What a message box showed.
struct MessageBoxSeen
{
    QString title;
    QString text;
    QMessageBox::Icon icon;
    int buttonCount;
    Qt::TextFormat shownAs; // how the box's label reads the text
};

// Runs action; if it opens a message box, records what the box shows and
// presses its OK button, so that the test goes on.
inline std::optional<MessageBoxSeen> watchForMessageBox(const std::function<void()> &action)
{
    std::optional<MessageBoxSeen> seen;
    QTimer poll;
    poll.setInterval(5);
    const auto look = [&](QMessageBox *box) {
        if (!box)
            return;
        const auto *label = box->findChild<QLabel *>(QStringLiteral("qt_msgbox_label"));
        seen = MessageBoxSeen { box->windowTitle(), box->text(), box->icon(),
            int(box->buttons().size()), label ? label->textFormat() : Qt::AutoText };
        if (QAbstractButton *ok = box->button(QMessageBox::Ok))
            ok->click();
        else
            box->reject();
    };
    QObject::connect(&poll, &QTimer::timeout,
        [&] { look(qobject_cast<QMessageBox *>(QApplication::activeModalWidget())); });
    poll.start();
    action();
    if (!seen)
        look(openHintBox());
    return seen;
}

// Runs action while something else answers whatever modal dialog it opens.
inline void answerModalDialog(
    const std::function<void()> &action, const std::function<void(QWidget *)> &answer)
{
    QTimer poll;
    poll.setInterval(5);
    bool answered = false;
    QObject::connect(&poll, &QTimer::timeout, [&] {
        if (QWidget *dialog = QApplication::activeModalWidget()) {
            poll.stop();
            answered = true;
            answer(dialog);
        }
    });
    poll.start();
    action();
    if (QMessageBox *box = openHintBox(); box && !answered)
        answer(box);
}
