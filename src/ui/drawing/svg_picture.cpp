/*
 * A paint device whose engine gathers what a painter draws into SVG elements and writes the whole
 * document to the output only when the painter ends. SvgPicture reports its side as both width and
 * height at 96 dots per inch and hands out the engine. The engine keeps the pen and brush colours
 * as the painter changes them, and gives each rectangle and text the colour current when it was
 * drawn. Polygons and pixmaps are accepted and dropped.
 */
#include "drawing/svg_picture.h"

#include <QPaintEngine>
#include <QTextStream>

class SvgPictureEngine : public QPaintEngine
{
public:
    SvgPictureEngine(QIODevice &out, int side, const QString &title, const QString &description)
        : QPaintEngine(QPaintEngine::AllFeatures)
        , out_(out)
        , side_(side)
        , title_(title)
        , description_(description)
    { }

    bool begin(QPaintDevice *) override { return true; }
    // Nothing is written before this point, because the group's font family is known only once a
    // text has been drawn. The result reports whether the stream wrote everything.
    bool end() override
    {
        QTextStream out(&out_);
        out << "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
            << "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"" << side_ << "\" height=\""
            << side_ << "\" viewBox=\"0 0 " << side_ << ' ' << side_ << "\">\n"
            << "<title>" << title_.toHtmlEscaped() << "</title>\n"
            << "<desc>" << description_.toHtmlEscaped() << "</desc>\n"
            << "<g font-family=\"" << family_.toHtmlEscaped() << "\">\n"
            << body_ << "</g>\n</svg>\n";
        return out.status() == QTextStream::Ok;
    }
    // Only the colours are taken from the state. The brush's colour fills rectangles and the pen's
    // colour inks texts.
    void updateState(const QPaintEngineState &state) override
    {
        if (state.state() & DirtyPen)
            pen_ = state.pen().color();
        if (state.state() & DirtyBrush)
            brush_ = state.brush().color();
    }
    // Each rectangle becomes one element, with its coordinates exactly as given and no transform
    // applied.
    void drawRects(const QRectF *rects, int count) override
    {
        for (int i = 0; i < count; ++i)
            body_ += QStringLiteral(
                "<rect x=\"%1\" y=\"%2\" width=\"%3\" height=\"%4\" fill=\"%5\"/>\n")
                         .arg(rects[i].x())
                         .arg(rects[i].y())
                         .arg(rects[i].width())
                         .arg(rects[i].height())
                         .arg(brush_.name());
    }
    void drawTextItem(const QPointF &at, const QTextItem &item) override
    {
        // The first text's family names the font for the whole group, and the families of later
        // texts are not recorded.
        if (family_.isEmpty())
            family_ = item.font().family();
        // font-size is the font's pixel size, so it is meaningful only for fonts sized in pixels,
        // as TCanvas sizes them.
        body_ += QStringLiteral("<text x=\"%1\" y=\"%2\" font-size=\"%3\" fill=\"%4\">%5</text>\n")
                     .arg(at.x())
                     .arg(at.y())
                     .arg(item.font().pixelSize())
                     .arg(pen_.name())
                     .arg(item.text().toHtmlEscaped());
    }
    void drawPixmap(const QRectF &, const QPixmap &, const QRectF &) override { }
    void drawPolygon(const QPointF *, int, PolygonDrawMode) override { }
    Type type() const override { return QPaintEngine::User; }

private:
    QIODevice &out_;
    int side_;
    QString title_;
    QString description_;
    QString family_;
    QString body_;
    QColor pen_ = Qt::black;
    QColor brush_ = Qt::black;
};

SvgPicture::SvgPicture(QIODevice &out, int side, const QString &title, const QString &description)
    : side_(side)
    , engine_(std::make_unique<SvgPictureEngine>(out, side, title, description))
{ }

SvgPicture::~SvgPicture() = default;

QPaintEngine *SvgPicture::paintEngine() const
{
    return engine_.get();
}

int SvgPicture::metric(PaintDeviceMetric metric) const
{
    switch (metric) {
    case PdmWidth:
    case PdmHeight:
        return side_;
    case PdmDpiX:
    case PdmDpiY:
    case PdmPhysicalDpiX:
    case PdmPhysicalDpiY:
        return 96; // the board's logical pixels
    case PdmDepth:
        return 32;
    case PdmDevicePixelRatio:
        return 1;
    case PdmDevicePixelRatioScaled:
        return int(QPaintDevice::devicePixelRatioFScale());
    default:
        return QPaintDevice::metric(metric);
    }
}
