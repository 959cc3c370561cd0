#pragma once

#include <QColor>
#include <QFont>
#include <QImage>
#include <QPainterPath>
#include <QRectF>
#include <QString>
#include <QStringList>

class QPainter;

// Small drawing tools that every family of pictures shares.
namespace quoralis::artgen {

// The pictures are laid out in their own pixels. A canvas scale of 2 draws them on canvases of
// twice the resolution, for screens of scale 2 or more; it holds while the object lives.
class CanvasScale {
public:
    explicit CanvasScale(int scale);
    ~CanvasScale();
    CanvasScale(const CanvasScale&) = delete;
    CanvasScale& operator=(const CanvasScale&) = delete;

private:
    int m_previous;
};

// A 24-bit picture filled with one colour.
QImage opaqueCanvas(int width, int height, const QColor& fill);

// A picture with an alpha channel, wholly transparent.
QImage transparentCanvas(int width, int height);

// Antialiased shapes and text, and smooth scaling.
void useSmoothRendering(QPainter& painter);

QFont artFont(const QString& family, qreal pixelSize, bool bold = false);

// The largest whole pixel size, at most maxPixelSize, at which every text is at most maxWidth
// wide.
int largestFittingPixelSize(const QString& family, bool bold, const QStringList& texts,
                            qreal maxWidth, int maxPixelSize);

// The baseline that centres a line of the font (its ascent and descent) vertically in a band, on
// a whole pixel.
qreal lineBaseline(const QFont& font, qreal bandTop, qreal bandHeight);

// The baseline that centres capital letters of the font vertically in a band.
qreal capitalsBaseline(const QFont& font, qreal bandTop, qreal bandHeight);

qreal textWidth(const QFont& font, const QString& text);

// Draws text whose capitals sit vertically centred in box, aligned left, centred or right.
void drawCentredCapitals(QPainter& painter, const QRectF& box, const QString& text,
                         const QFont& font, const QColor& colour,
                         Qt::Alignment horizontal = Qt::AlignHCenter);

// The outline of text with its baseline starting at origin, for effects that fill or stroke it.
QPainterPath textOutline(const QFont& font, const QString& text, QPointF origin);

// A colour part way (0 to 1) from one colour to another.
QColor blend(const QColor& from, const QColor& to, qreal amount);

QColor withAlpha(const QColor& colour, int alpha);

// A bar whose ends are half-discs or square, as chosen for each end.
QPainterPath capsulePath(const QRectF& rect, bool roundLeft, bool roundRight);

// A soft halo around a shape, made of widening translucent strokes.
void drawGlow(QPainter& painter, const QPainterPath& shape, const QColor& colour, qreal radius);

} // namespace quoralis::artgen
