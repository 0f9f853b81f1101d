#include "tform1.h"

#include <QMenu>

void TForm1::runAidCommand(BoardCommand) { }

void TForm1::addLevelMenu(QMenu *) { }
