#include "window_style.h"

#include <QGuiApplication>
#include <QPalette>
#include <QStringList>

#include <algorithm>
#include <cmath>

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

namespace {

// WCAG's relative luminance of an sRGB colour.
double relativeLuminance(const QColor &colour)
{
    const auto linear = [](double channel) {
        return channel <= 0.04045 ? channel / 12.92 : std::pow((channel + 0.055) / 1.055, 2.4);
    };
    return 0.2126 * linear(colour.redF()) + 0.7152 * linear(colour.greenF())
        + 0.0722 * linear(colour.blueF());
}

// WCAG's least contrast ratio for normal text.
constexpr double ReadableContrast = 4.5;

const QColor LightStandIn(240, 240, 240);

} // namespace

QColor boardFaceColor()
{
    const QColor face = buttonFaceColor();
    const double contrastWithBlack = (relativeLuminance(face) + 0.05) / 0.05;
    return contrastWithBlack >= ReadableContrast ? face : LightStandIn;
}

namespace {

constexpr double CursorTint = 0.35;

// The board's face moved the fraction amount of the way to the theme's colour of role.
QColor tinted(double amount, QPalette::ColorRole role = QPalette::Highlight)
{
    const QColor face = boardFaceColor();
    const QColor highlight = QGuiApplication::palette().color(role);
    const auto mix
        = [amount](int from, int to) { return int(std::lround(from + amount * (to - from))); };
    return QColor(mix(face.red(), highlight.red()), mix(face.green(), highlight.green()),
        mix(face.blue(), highlight.blue()));
}

double contrast(const QColor &a, const QColor &b)
{
    const double lighter = std::max(relativeLuminance(a), relativeLuminance(b));
    const double darker = std::min(relativeLuminance(a), relativeLuminance(b));
    return (lighter + 0.05) / (darker + 0.05);
}

bool blackReadableOn(const QColor &face)
{
    return contrast(face, Qt::black) >= ReadableContrast;
}

// A dark theme colour is taken less far, down to the board's own face.
QColor readableTint(double amount, QPalette::ColorRole role)
{
    constexpr double Step = 0.05;
    while (amount > 0 && !blackReadableOn(tinted(amount, role)))
        amount -= Step;
    return tinted(std::max(amount, 0.0), role);
}

// Each step takes a tenth off every channel, down to black at worst.
QColor readableInk(QColor ink, const QColor &face)
{
    while (contrast(ink, face) < ReadableContrast && ink != Qt::black)
        ink = QColor(ink.red() * 9 / 10, ink.green() * 9 / 10, ink.blue() * 9 / 10);
    return ink;
}

} // namespace

QColor cursorFaceColor()
{
    return tinted(CursorTint);
}

QColor cellFaceColor(HighlightTint tint, bool cursorHere)
{
    if (tint == HighlightTint::None)
        return cursorHere ? cursorFaceColor() : boardFaceColor();
    double amount = tint == HighlightTint::Digit ? 0.5 : 0.2;
    if (cursorHere)
        amount = 1 - (1 - amount) * (1 - CursorTint);
    return readableTint(amount, QPalette::Highlight);
}

QColor patternFaceColor()
{
    return readableTint(0.3, QPalette::Highlight);
}

QColor nodeFaceColor(NodeTint tint)
{
    if (tint == NodeTint::None)
        return boardFaceColor();
    return tint == NodeTint::Strong ? readableTint(0.4, QPalette::Link)
                                    : readableTint(0.4, QPalette::LinkVisited);
}

QColor struckInkColor(const QColor &face)
{
    return readableInk(QColor(210, 0, 0), face);
}

QColor placedInkColor(const QColor &face)
{
    return readableInk(QColor(0, 130, 0), face);
}

QColor givenInkColor(const QColor &face)
{
    return readableInk(QColor(0, 0, 200), face);
}
