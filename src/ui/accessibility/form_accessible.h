#pragma once

#include <QAccessibleWidget>

class BoardAccessibility;

// The window for assistive tools: Qt's own view of it, with the board's
// table put first among its children, where the board stands on screen.
// The buttons and edit boxes follow in their own order, and last the status
// bar with the board's news (board_news_accessible.h).
class FormAccessible : public QAccessibleWidget
{
public:
    explicit FormAccessible(QWidget *form);

    int childCount() const override;
    QAccessibleInterface *child(int index) const override;
    int indexOfChild(const QAccessibleInterface *child) const override;
    QAccessibleInterface *focusChild() const override;

private:
    BoardAccessibility *board() const;
};

// Has Qt make the window's and the board's interfaces as above; once is enough.
void installFormAccessibleFactory();
