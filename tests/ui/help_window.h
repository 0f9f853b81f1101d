#pragma once

#include <QApplication>
#include <QDialog>
#include <QPlainTextEdit>
#include <QTest>
#include <QTimer>

#include <functional>
#include <optional>

// Runs action; if it opens the help window, hands it to look (which may
// close it) and closes it if it is still open, so that the test goes on.
// Gives the help's text.
inline std::optional<QString> watchForHelpWindow(
    const std::function<void()> &action, const std::function<void(QDialog *)> &look = {})
{
    std::optional<QString> seen;
    QTimer poll;
    poll.setInterval(5);
    QObject::connect(&poll, &QTimer::timeout, [&] {
        auto *window = qobject_cast<QDialog *>(QApplication::activeModalWidget());
        if (!window || window->objectName() != QLatin1String("HelpWindow"))
            return;
        poll.stop();
        // Its buttons' keys work once it is the active window.
        if (!QTest::qWaitForWindowActive(window))
            return window->reject();
        if (const auto *text = window->findChild<QPlainTextEdit *>(QStringLiteral("HelpText")))
            seen = text->toPlainText();
        if (look)
            look(window);
        if (window->isVisible())
            window->reject();
    });
    poll.start();
    action();
    return seen;
}
