#include "TFont.h"

#include <QFontMetricsF>

#include <cmath>

namespace quoralis {

namespace {

constexpr int referencePixelSize = 1000;

QFont baseFont(const TFont& font)
{
    QFont qfont(font.Name);
    qfont.setBold(font.Bold);
    qfont.setItalic(font.Italic);
    qfont.setUnderline(font.Underline);
    qfont.setStrikeOut(font.StrikeOut);
    if (font.Charset == SYMBOL_CHARSET)
        qfont.setStyleHint(QFont::AnyStyle, QFont::PreferMatch);
    return qfont;
}

// The cell height of the face per pixel of em, read once at a large size to keep precision.
double cellPerEm(const QFont& face)
{
    QFont reference(face);
    reference.setPixelSize(referencePixelSize);
    const QFontMetricsF metrics(reference);
    const double cell = metrics.ascent() + metrics.descent();
    return cell > 0 ? cell / referencePixelSize : 1.0;
}

double ascentPerCell(const QFont& face)
{
    QFont reference(face);
    reference.setPixelSize(referencePixelSize);
    const QFontMetricsF metrics(reference);
    const double cell = metrics.ascent() + metrics.descent();
    return cell > 0 ? metrics.ascent() / cell : 0.8;
}

int emPixels(const TFont& font, const QFont& face)
{
    if (font.Height < 0)
        return -font.Height;
    const int cell = font.Height == 0 ? 16 : font.Height;
    return std::max(1, int(std::lround(cell / cellPerEm(face))));
}

} // namespace

QFont TFont::toQFont() const
{
    QFont qfont = baseFont(*this);
    qfont.setPixelSize(emPixels(*this, qfont));
    return qfont;
}

int TFont::cellHeight() const
{
    if (Height > 0)
        return Height;
    const QFont face = baseFont(*this);
    return std::max(1, int(std::lround(emPixels(*this, face) * cellPerEm(face))));
}

int TFont::cellAscent() const
{
    return int(std::lround(cellHeight() * ascentPerCell(baseFont(*this))));
}

TSize TFont::textExtent(const QString& text) const
{
    const QFontMetricsF metrics(toQFont());
    return TSize{int(std::ceil(metrics.horizontalAdvance(text) - 1e-6)), cellHeight()};
}

} // namespace quoralis
