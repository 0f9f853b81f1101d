#include "window_style.h"

#include <QGuiApplication>
#include <QPalette>
#include <QStringList>

QFont windowFont()
{
    QFont font;
    font.setFamilies({ QStringLiteral("MS Sans Serif"), QStringLiteral("DejaVu Sans") });
    font.setStyleHint(QFont::SansSerif);
    font.setWeight(QFont::Normal);
    font.setStyle(QFont::StyleNormal);
    font.setPixelSize(11);
    return font;
}

QColor buttonFaceColor()
{
    return QGuiApplication::palette().color(QPalette::Button);
}

QColor cursorColor()
{
    return QGuiApplication::palette().color(QPalette::Highlight);
}
