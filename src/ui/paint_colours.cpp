/*
 * Maps a paint colour number, 1 to ColourCount, onto its face colour and its menu name. Both come
 * from one table, so each colour's face and name stay in the same order.
 */
#include "paint_colours.h"

#include "board_colours.h"

#include <QCoreApplication>

#include <array>

namespace {

struct PaintColour
{
    QColor face;
    // Stored untranslated, only marked for the "TForm1" context; colourName translates it on each
    // call, so the current language is used.
    const char *name;
};

const std::array<PaintColour, ColourCount> Colours = { {
    { QColor(255, 140, 140), QT_TRANSLATE_NOOP("TForm1", "Red") },
    { QColor(255, 205, 205), QT_TRANSLATE_NOOP("TForm1", "Pink") },
    { QColor(120, 165, 255), QT_TRANSLATE_NOOP("TForm1", "Blue") },
    { QColor(150, 232, 255), QT_TRANSLATE_NOOP("TForm1", "Sky blue") },
    { QColor(100, 205, 130), QT_TRANSLATE_NOOP("TForm1", "Green") },
    { QColor(180, 240, 215), QT_TRANSLATE_NOOP("TForm1", "Mint") },
    { QColor(170, 150, 255), QT_TRANSLATE_NOOP("TForm1", "Violet") },
    { QColor(220, 205, 255), QT_TRANSLATE_NOOP("TForm1", "Lavender") },
} };

} // namespace

QColor paintColor(int colour)
{
    // Colour 1 is index 0, red; 0 or a number past the table makes at() throw std::out_of_range
    // instead of reading outside the array.
    return Colours.at(std::size_t(colour - 1)).face;
}

QString colourName(int colour)
{
    return QCoreApplication::translate("TForm1", Colours.at(std::size_t(colour - 1)).name);
}
