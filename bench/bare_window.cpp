// The floor for start-up: one plain Qt window with six buttons and two
// edit boxes where sudoku-aid has them, and nothing else.
#include <QApplication>
#include <QLineEdit>
#include <QPushButton>
#include <QWidget>

int main(int argc, char *argv[])
{
    QApplication application(argc, argv);
    QWidget window;
    window.setWindowTitle(QStringLiteral("Bare"));
    window.move(239, 158);
    window.resize(697, 580);
    const int buttonTops[] = { 24, 64, 400, 440, 104, 144 };
    for (int top : buttonTops)
        (new QPushButton(QStringLiteral("Button"), &window))->setGeometry(592, top, 75, 25);
    for (int top : { 480, 184 })
        (new QLineEdit(QStringLiteral("Edit"), &window))->setGeometry(592, top, 73, 21);
    window.show();
    return application.exec();
}
