#pragma once

#include <QAccessibleInterface>

class BoardAccessibility;

// Where screen readers hear what a change did to the board: a status bar
// after the controls, holding one notification whose text is the latest news.
// A notification that is shown is spoken at once, wherever the focus is; in a
// status bar it is spoken without its role's name.
class BoardNewsAccessible : public QAccessibleInterface
{
public:
    // role: StatusBar, or the Notification in it.
    BoardNewsAccessible(const BoardAccessibility *board, QAccessible::Role role);

    bool isValid() const override { return true; }
    QObject *object() const override { return nullptr; }
    QAccessibleInterface *childAt(int, int) const override { return nullptr; }
    QAccessibleInterface *parent() const override;
    QAccessibleInterface *child(int index) const override;
    int childCount() const override;
    int indexOfChild(const QAccessibleInterface *child) const override;
    QString text(QAccessible::Text t) const override;
    void setText(QAccessible::Text, const QString &) override { }
    QRect rect() const override;
    QAccessible::Role role() const override { return role_; }
    QAccessible::State state() const override;

private:
    const BoardAccessibility *board_;
    QAccessible::Role role_;
};
