// A puzzle read from a picture dropped on the window or pasted.
#include "tform1.h"

#include "picture_source.h"
#include "puzzle_from_picture.h"

#include <QDropEvent>
#include <QMimeData>
#include <QTimer>

void TForm1::placePicture(const QImage &picture, BoardChange named)
{
    placePicturePuzzle(
        this, game_, picture, named, [this](const Outcome &outcome) { showOutcome(outcome); });
}

void TForm1::dragEnterEvent(QDragEnterEvent *event)
{
    if (carriesPicture(*event->mimeData()))
        event->acceptProposedAction();
}

void TForm1::dropEvent(QDropEvent *event)
{
    std::optional<QImage> dropped = droppedPicture(*event->mimeData());
    if (!dropped)
        return;
    event->acceptProposedAction();
    // Read once the drop is over: the program that dragged waits for its end, not for a box.
    QTimer::singleShot(0, this, [this, picture = std::move(*dropped)] {
        guarded([&] { placePicture(picture, BoardChange::Loaded); });
    });
}
