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

// How far each face goes from the board's towards its colour. The faces are
// told apart by hue as well as by lightness: each is at least 10 apart from
// every other in CIELAB (CIE76 ΔE) on the usual light and dark themes.
constexpr double MarkAmount = 0.3;
constexpr double DigitAmount = 0.6;
constexpr double CursorAmount = 0.4;
constexpr double PatternAmount = 0.35;
constexpr double NodeAmount = 0.45;

// The theme's highlight colour, its hue turned by degrees: the cursor's
// opposite to the highlight's, the step's a quarter turn and more away.
QColor highlightTurned(int degrees)
{
    const QColor highlight = QGuiApplication::palette().color(QPalette::Highlight);
    if (highlight.hsvHue() < 0)
        return highlight; // a grey has no hue to turn
    return QColor::fromHsv(
        (highlight.hsvHue() + degrees + 360) % 360, highlight.hsvSaturation(), highlight.value());
}

QColor mixed(const QColor &from, const QColor &to, double amount)
{
    const auto mix = [amount](int a, int b) { return int(std::lround(a + amount * (b - a))); };
    return QColor(
        mix(from.red(), to.red()), mix(from.green(), to.green()), mix(from.blue(), to.blue()));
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

// A dark colour is taken less far, down to the face it starts from.
QColor readableMix(const QColor &from, const QColor &to, double amount)
{
    constexpr double Step = 0.05;
    while (amount > 0 && !blackReadableOn(mixed(from, to, amount)))
        amount -= Step;
    return mixed(from, to, std::max(amount, 0.0));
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
    return cellFaceColor(HighlightTint::None, true);
}

QColor cellFaceColor(HighlightTint tint, bool cursorHere)
{
    return cellFaceColor(tint, cursorHere, boardFaceColor());
}

QColor cellFaceColor(HighlightTint tint, bool cursorHere, const QColor &under)
{
    const QColor highlight = QGuiApplication::palette().color(QPalette::Highlight);
    QColor face = under;
    if (tint != HighlightTint::None)
        face
            = readableMix(face, highlight, tint == HighlightTint::Digit ? DigitAmount : MarkAmount);
    return cursorHere ? readableMix(face, highlightTurned(180), CursorAmount) : face;
}

QColor patternFaceColor()
{
    return readableMix(boardFaceColor(), highlightTurned(90), PatternAmount);
}

QColor nodeFaceColor(NodeTint tint)
{
    if (tint == NodeTint::None)
        return boardFaceColor();
    const int turn = tint == NodeTint::Strong ? -90 : -150;
    return readableMix(boardFaceColor(), highlightTurned(turn), NodeAmount);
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
