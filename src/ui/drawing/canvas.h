#pragma once

#include "drawing/device_scale.h"

#include <QColor>
#include <QFont>
#include <QFontMetrics>
#include <QImage>
#include <QPainter>
#include <QPoint>
#include <QRect>
#include <QString>

#include <optional>

// The surface the board is drawn on: a painter on the retained image with a
// pen, a font and a background colour, drawn on with fills, lines along a
// row or a column, and opaque text. Every operation uses the pen and font as
// they stand at the call. Coordinates are the board's logical pixels; the
// image holds device pixels, and everything lands on whole ones. It paints
// while it lives.
class TCanvas
{
public:
    struct TPen
    {
        QColor color = Qt::black;
        int width = 1;
    };
    struct TFont
    {
        QColor color = Qt::black;
        int size = 8; // points at 96 pixels per inch
    };

    // face is the font family and style; its size comes from font.size.
    TCanvas(QImage &image, const QColor &background, const QFont &face);
    // Paints through a painter whose transform maps the board's logical
    // pixels onto its device: a page, an SVG picture, already of the colour
    // background, where fills and text boxes of that colour are left out.
    TCanvas(QPainter &painter, const QColor &background, const QFont &face);

    // Fills rect with the background colour.
    void fillRect(const QRect &rect);
    // The background of the fills and texts that follow.
    void setBackground(const QColor &background) { background_ = background; }
    void moveTo(int x, int y);
    // Draws from the pen's point to (x, y), in the same row or column, which
    // becomes the pen's point.
    void lineTo(int x, int y);
    // Draws text with its top-left corner at (x, y), its box filled with the background.
    void textOut(int x, int y, const QString &text);

    // The area drawn on so far, in logical pixels, for the window to repaint.
    QRect changedRect() const;

    TPen pen;
    TFont font;

private:
    // The device pixels of a logical rectangle.
    QRect deviceRect(const QRect &rect) const;
    void fillDevice(const QRect &rect, const QColor &colour);

    DeviceScale scale_;
    QImage pixels_; // the image's own pixels, addressed one to one
    QPainter ownPainter_; // on pixels_, when painting on an image
    QPainter &painter_;
    QColor background_;
    std::optional<QColor> blank_; // the device's own colour
    QFont face_;
    // Of the size last set on the painter, at scale 1 and on the device.
    std::optional<QFontMetrics> metrics_;
    std::optional<QFontMetrics> deviceMetrics_;
    int sizeSet_ = 0;
    QPoint penPos_;
    QRect changed_; // in device pixels
};
