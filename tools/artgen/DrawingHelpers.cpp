/*
 * Makes the canvases, fonts, text measurements and paths that pictures are composed from. Both
 * canvas functions multiply their size by a shared scale, which a CanvasScale object sets for its
 * lifetime, so that object must exist before the canvas is made. Drawing capitals builds on the
 * width and baseline functions, and fitting text measures it in the fonts artFont makes. Text and
 * glow drawing restore the caller's painter, while useSmoothRendering leaves its hints switched
 * on.
 */
#include "tools/artgen/DrawingHelpers.h"

#include <QFontMetricsF>
#include <QPainter>

#include <algorithm>
#include <cmath>

namespace quoralis::artgen {

namespace {

// Compared with the size before rounding: 12.4 gives a 12-pixel font, yet with vertical hinting.
constexpr qreal SmallTextPixelSize = 12;

int canvasScale = 1;

// A canvas of the current scale that painters address in the picture's own pixels.
QImage scaledCanvas(int width, int height, QImage::Format format)
{
    // At scale 2 an 87 × 52 picture gets 174 × 104 pixels, still addressed as 87 × 52. The new
    // pixels are uninitialised, so both callers fill them.
    QImage image(width * canvasScale, height * canvasScale, format);
    image.setDevicePixelRatio(canvasScale);
    return image;
}

} // namespace

CanvasScale::CanvasScale(int scale) : m_previous(canvasScale)
{
    canvasScale = scale;
}

// Putting back the saved scale rather than 1 lets these objects nest.
CanvasScale::~CanvasScale()
{
    canvasScale = m_previous;
}

QImage opaqueCanvas(int width, int height, const QColor& fill)
{
    QImage image = scaledCanvas(width, height, QImage::Format_RGB32);
    image.fill(fill);
    return image;
}

QImage transparentCanvas(int width, int height)
{
    QImage image = scaledCanvas(width, height, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    return image;
}

void useSmoothRendering(QPainter& painter)
{
    painter.setRenderHints(QPainter::Antialiasing | QPainter::TextAntialiasing |
                           QPainter::SmoothPixmapTransform);
}

QFont artFont(const QString& family, qreal pixelSize, bool bold)
{
    QFont font(family);
    // Whole sizes keep the hinted glyphs crisp; fractional ones only arise for outlines.
    font.setPixelSize(std::max(1, qRound(pixelSize)));
    font.setBold(bold);
    font.setKerning(true);
    font.setStyleStrategy(QFont::PreferAntialias);
    // Small letters need full hinting to stay sharp; larger ones keep their true shapes.
    font.setHintingPreference(pixelSize <= SmallTextPixelSize ? QFont::PreferFullHinting
                                                              : QFont::PreferVerticalHinting);
    return font;
}

int largestFittingPixelSize(const QString& family, bool bold, const QStringList& texts,
                            qreal maxWidth, int maxPixelSize)
{
    // Size 1 is returned unmeasured, so the texts may still be wider than maxWidth there. An empty
    // list fits at the first size tried.
    for (int size = maxPixelSize; size > 1; --size) {
        const QFont font = artFont(family, size, bold);
        const bool fits = std::all_of(texts.begin(), texts.end(), [&](const QString& text) {
            return textWidth(font, text) <= maxWidth;
        });
        if (fits)
            return size;
    }
    return 1;
}

qreal lineBaseline(const QFont& font, qreal bandTop, qreal bandHeight)
{
    const QFontMetricsF metrics(font);
    // With a band from 10 of height 20, ascent 11 and descent 3, the spare 6 is halved and the
    // baseline is 10 + 3 + 11 = 24.
    return std::round(bandTop + (bandHeight - metrics.ascent() - metrics.descent()) / 2.0 +
                      metrics.ascent());
}

qreal capitalsBaseline(const QFont& font, qreal bandTop, qreal bandHeight)
{
    // Capitals 8 high in a band of 20 from 0 get baseline 14 and span 6 to 14. The result is not
    // rounded here.
    const qreal capHeight = QFontMetricsF(font).capHeight();
    return bandTop + (bandHeight + capHeight) / 2.0;
}

qreal textWidth(const QFont& font, const QString& text)
{
    return QFontMetricsF(font).horizontalAdvance(text);
}

void drawCentredCapitals(QPainter& painter, const QRectF& box, const QString& text,
                         const QFont& font, const QColor& colour, Qt::Alignment horizontal)
{
    const qreal width = textWidth(font, text);
    qreal left = box.left();
    if (horizontal & Qt::AlignHCenter)
        left = box.left() + (box.width() - width) / 2.0;
    else if (horizontal & Qt::AlignRight)
        left = box.right() - width;
    painter.save();
    painter.setFont(font);
    painter.setPen(colour);
    // Whole-pixel baselines keep hinted capitals sharp.
    painter.drawText(
        QPointF(std::round(left), std::round(capitalsBaseline(font, box.top(), box.height()))),
        text);
    painter.restore();
}

QPainterPath textOutline(const QFont& font, const QString& text, QPointF origin)
{
    QPainterPath path;
    path.addText(origin, font, text);
    return path;
}

QColor blend(const QColor& from, const QColor& to, qreal amount)
{
    // A quarter of the way from 100 to 200 gives 125. The amount is not clamped, so it must stay
    // within 0 to 1 to keep channels in range.
    const auto channel = [amount](int a, int b) { return qRound(a + (b - a) * amount); };
    return QColor(channel(from.red(), to.red()), channel(from.green(), to.green()),
                  channel(from.blue(), to.blue()), channel(from.alpha(), to.alpha()));
}

QColor withAlpha(const QColor& colour, int alpha)
{
    QColor result = colour;
    result.setAlpha(alpha);
    return result;
}

QPainterPath capsulePath(const QRectF& rect, bool roundLeft, bool roundRight)
{
    const qreal radius = rect.height() / 2.0;
    QPainterPath path;
    if (roundLeft) {
        // The outline runs clockwise from the bottom left. Qt measures angles anticlockwise from
        // the right, so 270 is the bottom of the disc and -180 sweeps over its left side to the
        // top.
        path.moveTo(rect.left() + radius, rect.bottom());
        path.arcTo(QRectF(rect.left(), rect.top(), 2 * radius, 2 * radius), 270, -180);
    } else {
        path.moveTo(rect.left(), rect.bottom());
        path.lineTo(rect.topLeft());
    }
    if (roundRight) {
        path.lineTo(rect.right() - radius, rect.top());
        path.arcTo(QRectF(rect.right() - 2 * radius, rect.top(), 2 * radius, 2 * radius), 90, -180);
    } else {
        path.lineTo(rect.topRight());
        path.lineTo(rect.bottomRight());
    }
    // Closing draws the bottom edge. With both ends round, the bar must be at least as wide as it
    // is high, or the half-discs overlap.
    path.closeSubpath();
    return path;
}

void drawGlow(QPainter& painter, const QPainterPath& shape, const QColor& colour, qreal radius)
{
    painter.save();
    painter.setBrush(Qt::NoBrush);
    // Two rings per pixel of radius: radius 3 gives six strokes, 6 down to 1 wide, reaching 3 to
    // 0.5 pixels either side of the outline.
    const int rings = std::max(1, qRound(radius * 2));
    for (int ring = rings; ring >= 1; --ring) {
        const qreal width = 2.0 * radius * ring / rings;
        // Each stroke has a share of the opacity, and the overlap near the outline builds it up:
        // alpha 200 over six rings gives 30 each.
        const int alpha = qRound(colour.alpha() * 0.9 / rings);
        painter.setPen(
            QPen(withAlpha(colour, alpha), width, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
        painter.drawPath(shape);
    }
    painter.restore();
}

} // namespace quoralis::artgen
