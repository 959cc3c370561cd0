#pragma once

#include "raster/CopyMode.h"
#include "raster/Geometry.h"
#include "raster/TFont.h"

#include <QString>

namespace quoralis {

class TBitmap;

// How glyph backgrounds are drawn: TRANSPARENT keeps the pixels around the glyphs.
enum TBkMode { OPAQUE, TRANSPARENT };

// How StretchBlt scales: COLORONCOLOR drops or repeats whole rows and columns.
enum TStretchMode { COLORONCOLOR };

// The drawing surface of one bitmap: copy modes, scaling and text.
class TCanvas {
public:
    explicit TCanvas(TBitmap& bitmap) : m_bitmap(&bitmap) {}

    TCopyMode CopyMode = SRCCOPY;
    TFont Font;

    // Combines the source rectangle into the destination rectangle under CopyMode. Both have the
    // same size; only pixels inside both surfaces are touched. Source and destination may be the
    // same surface, overlapping or not.
    void CopyRect(const TRect& destination, const TCanvas& source, const TRect& sourceRect);

    // The width and height of a text on one line in the current font, every "&" counted.
    TSize TextExtent(const QString& text) const;

    // Draws a text in the font's colour with the top-left corner of its first cell at (x, y).
    void TextOut(int x, int y, const QString& text);

    // As TextOut, painting nothing outside the clip rectangle.
    void TextRect(const TRect& clip, int x, int y, const QString& text);

    TBitmap& bitmap() { return *m_bitmap; }
    const TBitmap& bitmap() const { return *m_bitmap; }

private:
    friend class TBitmap;
    friend void SetBkMode(TCanvas&, TBkMode);
    friend void SetStretchBltMode(TCanvas&, TStretchMode);

    TBitmap* m_bitmap;
    TBkMode m_bkMode = OPAQUE;
    TStretchMode m_stretchMode = COLORONCOLOR;
};

void SetBkMode(TCanvas& canvas, TBkMode mode);
void SetStretchBltMode(TCanvas& canvas, TStretchMode mode);

// Scales the source rectangle over the destination rectangle by nearest neighbour under SRCCOPY:
// each destination pixel takes exactly one source pixel's colour. Both rectangles must lie inside
// their surfaces; equal sizes make a plain copy.
void StretchBlt(TCanvas& destination, const TRect& destinationRect, const TCanvas& source,
                const TRect& sourceRect);

} // namespace quoralis
