#include "raster/TFont.h"

#include <QFontMetricsF>
#include <QHash>
#include <QPainter>

#include <cmath>

namespace quoralis {

namespace {

constexpr int referencePixelSize = 256;

// The face at the reference size. Unhinted, its outlines and advances scale linearly.
QFont referenceFont(const TFont& font)
{
    QFont qfont(font.Name);
    qfont.setBold(font.Bold);
    qfont.setItalic(font.Italic);
    qfont.setUnderline(font.Underline);
    qfont.setStrikeOut(font.StrikeOut);
    qfont.setHintingPreference(QFont::PreferNoHinting);
    qfont.setPixelSize(referencePixelSize);
    if (font.Charset == SYMBOL_CHARSET)
        qfont.setStyleHint(QFont::AnyStyle, QFont::PreferMatch);
    return qfont;
}

struct FaceMetrics {
    double cellPerEm;     // the cell height per pixel of em
    double ascentPerCell; // the share of the cell above the baseline
};

// Remembered per face: captions are measured many times while they are fitted.
const FaceMetrics& faceMetrics(const QFont& reference)
{
    static QHash<QString, FaceMetrics> cache;
    const QString key = reference.key();
    auto found = cache.constFind(key);
    if (found != cache.constEnd())
        return *found;
    const QFontMetricsF metrics(reference);
    const double cell = metrics.ascent() + metrics.descent();
    const FaceMetrics measured =
        cell > 0 ? FaceMetrics{cell / referencePixelSize, metrics.ascent() / cell}
                 : FaceMetrics{1.0, 0.8};
    return *cache.insert(key, measured);
}

// The em size in pixels, fractional.
double emPixels(const TFont& font, const QFont& reference)
{
    if (font.Height < 0)
        return -font.Height;
    const int cell = font.Height == 0 ? 16 : font.Height;
    return cell / faceMetrics(reference).cellPerEm;
}

} // namespace

int TFont::cellHeight() const
{
    if (Height > 0)
        return Height;
    const QFont reference = referenceFont(*this);
    return std::max(
        1, int(std::lround(emPixels(*this, reference) * faceMetrics(reference).cellPerEm)));
}

int TFont::cellAscent() const
{
    return int(std::lround(cellHeight() * faceMetrics(referenceFont(*this)).ascentPerCell));
}

double TFont::advance(const QString& text) const
{
    const QFont reference = referenceFont(*this);
    return QFontMetricsF(reference).horizontalAdvance(text) * emPixels(*this, reference) /
           referencePixelSize;
}

TSize TFont::textExtent(const QString& text) const
{
    // A hair of tolerance keeps an exact width from rounding up through floating-point noise.
    return TSize{int(std::ceil(advance(text) - 1e-6)), cellHeight()};
}

void TFont::draw(QPainter& painter, double x, double y, const QString& text) const
{
    const QFont reference = referenceFont(*this);
    const double scale = emPixels(*this, reference) / referencePixelSize;
    painter.save();
    painter.setRenderHint(QPainter::TextAntialiasing);
    painter.translate(x, y + cellAscent());
    painter.scale(scale, scale);
    painter.setFont(reference);
    painter.setPen(toQColor(Color));
    painter.drawText(QPointF(0, 0), text);
    painter.restore();
}

QFont TFont::widgetFont() const
{
    QFont qfont = referenceFont(*this);
    qfont.setHintingPreference(QFont::PreferDefaultHinting);
    qfont.setPixelSize(std::max(1, int(std::lround(emPixels(*this, qfont)))));
    return qfont;
}

} // namespace quoralis
