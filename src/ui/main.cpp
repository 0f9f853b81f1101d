/*
 * Starts the Qt application, installs translations from beside the program, then shows the main
 * form and runs the event loop.
 */
#include "locale_translators.h"
#include "tform1.h"

#include <QApplication>

int main(int argc, char *argv[])
{
    QApplication application(argc, argv);
    installTranslations(programTranslationsDirectory());
    TForm1 form1;
    form1.show();
    return application.exec();
}
