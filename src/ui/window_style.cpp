#include "window_style.h"

#include <QGuiApplication>
#include <QPalette>
#include <QStringList>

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

// The board's face moved the fraction amount of the way to the highlight colour.
QColor tinted(double amount)
{
    const QColor face = boardFaceColor();
    const QColor highlight = QGuiApplication::palette().color(QPalette::Highlight);
    const auto mix
        = [amount](int from, int to) { return int(std::lround(from + amount * (to - from))); };
    return QColor(mix(face.red(), highlight.red()), mix(face.green(), highlight.green()),
        mix(face.blue(), highlight.blue()));
}

bool blackReadableOn(const QColor &face)
{
    return (relativeLuminance(face) + 0.05) / 0.05 >= ReadableContrast;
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
    // A dark highlight colour is taken less far, down to the board's own face.
    constexpr double Step = 0.05;
    while (amount > 0 && !blackReadableOn(tinted(amount)))
        amount -= Step;
    return tinted(std::max(amount, 0.0));
}
