#pragma once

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
// pen, a font and a background colour, drawn on with fills, lines and
// opaque text. Every operation uses the pen and font as they stand at the
// call. It paints while it lives.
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

    // Fills rect with the background colour.
    void fillRect(const QRect &rect);
    // A frame of the given width along the inside of rect.
    void frameRect(const QRect &rect, int width, const QColor &colour);
    void moveTo(int x, int y);
    // Draws from the pen's point to (x, y), which becomes the pen's point.
    void lineTo(int x, int y);
    // Draws text with its top-left corner at (x, y), its box filled with the background.
    void textOut(int x, int y, const QString &text);

    // The area drawn on so far, for the window to repaint.
    QRect changedRect() const { return changed_; }

    TPen pen;
    TFont font;

private:
    void touch(const QRect &rect) { changed_ |= rect; }

    QPainter painter_;
    QColor background_;
    QFont face_;
    std::optional<QFontMetrics> metrics_; // of the size last set on the painter
    int sizeSet_ = 0;
    QPoint penPos_;
    QRect changed_;
};
