#pragma once

#include "file_dialog.h"

#include <QImage>
#include <QWidget>

#include <memory>

class QLineEdit;

// The program's one window: the board on the left, buttons and two edit
// boxes on the right. Mouse presses on the board edit its cells.
class TForm1 : public QWidget
{
    Q_OBJECT

public:
    explicit TForm1(std::unique_ptr<FileDialog> openDialog = QtFileDialog::ForOpening(),
        std::unique_ptr<FileDialog> saveDialog = QtFileDialog::ForSaving());

    // Draw into the retained picture of the board and have it repainted.
    void DrawCell(int Col, int Row, int Size);
    void DrawBoard();

    const QImage &boardImage() const { return boardImage_; }

protected:
    void paintEvent(QPaintEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    void mouseDoubleClickEvent(QMouseEvent *event) override;

private:
    void addButton(
        const char *name, const QString &caption, int left, int top, void (TForm1::*handler)());
    QLineEdit *addEdit(const char *name, int left, int top);

    // Runs a handler; a failure ends it and is shown in the error report.
    template<typename Handler>
    void guarded(Handler handler);

    void Button1Click();
    void Button2Click();
    void Button3Click();
    void Button4Click();
    void Button5Click();
    void Button6Click();
    void FormMouseDown(Qt::MouseButton Button, int X, int Y);

    // The buttons are found by their names; only the edit boxes are written later.
    QLineEdit *Edit1;
    QLineEdit *Edit2;
    std::unique_ptr<FileDialog> OpenDialog1;
    std::unique_ptr<FileDialog> SaveDialog1;

    QImage boardImage_;
};
