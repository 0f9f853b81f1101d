#pragma once

#include <QCache>
#include <QColor>
#include <QFont>
#include <QHashFunctions>
#include <QImage>
#include <QPainter>
#include <QPoint>
#include <QRect>
#include <QString>

// The drawing surface the board is drawn on: a retained image with a pen,
// a font and a background colour, drawn on with fills, lines and opaque
// text. Every operation uses the pen and font as they stand at the call.
class TCanvas
{
public:
    struct TPen
    {
        QColor Color = Qt::black;
        int Width = 1;
    };
    struct TFont
    {
        QColor Color = Qt::black;
        int Size = 8; // points at 96 pixels per inch
    };

    // face is the font family and style; its size comes from Font.Size.
    TCanvas(QImage &image, const QColor &background, const QFont &face);

    // Keeps one painter open across many operations, as long as it lives.
    class Painting
    {
    public:
        explicit Painting(TCanvas &canvas);
        ~Painting();
        Painting(const Painting &) = delete;
        Painting &operator=(const Painting &) = delete;

    private:
        TCanvas &canvas_;
    };

    // Fills rect with the background colour.
    void FillRect(const QRect &rect);
    void MoveTo(int x, int y);
    // Draws from the pen's point to (x, y), which becomes the pen's point.
    void LineTo(int x, int y);
    // Draws text with its top-left corner at (x, y), its box filled with the background.
    void TextOut(int x, int y, const QString &text);

    // The area drawn on since the last call, for the window to repaint.
    QRect TakeChangedRect();

    TPen Pen;
    TFont Font;

private:
    struct TextKey
    {
        QString text;
        int size;
        QRgb color;
        friend bool operator==(const TextKey &, const TextKey &) = default;
        friend size_t qHash(const TextKey &key, size_t seed)
        {
            return qHashMulti(seed, key.text, key.size, key.color);
        }
    };

    QPainter &painter();
    void touch(const QRect &rect) { changed_ |= rect; }
    const QImage &renderedText(const QString &text);

    QImage &image_;
    QColor background_;
    QFont face_;
    QPainter painter_;
    int paintings_ = 0;
    QPoint penPos_;
    QRect changed_;
    // Drawn texts with their opaque boxes, ready to copy: the same few
    // digits are drawn hundreds of times a board.
    QCache<TextKey, QImage> texts_ { 256 };
};
