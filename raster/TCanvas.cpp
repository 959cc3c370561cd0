/*
 * Carries out drawing on the bitmap that a canvas points to. CopyRect clips both rectangles, then
 * hands rows to combineRow under CopyMode, while StretchBlt samples and writes the rows itself,
 * without clipping or consulting CopyMode. Text goes through a QPainter opened on the bitmap's
 * image, with the canvas's font doing the measuring and drawing. The row arithmetic relies on
 * three bytes per pixel, as TBitmap stores them.
 */
#include "raster/TCanvas.h"

#include "raster/TBitmap.h"

#include <QPainter>

#include <algorithm>
#include <vector>

namespace quoralis {

namespace {

// Clips a pair of equal-sized rectangles so that both lie inside their surfaces.
bool clipPair(TRect& destination, TRect& source, const TBitmap& destinationBitmap,
              const TBitmap& sourceBitmap)
{
    const int width = std::min(destination.Width(), source.Width());
    const int height = std::min(destination.Height(), source.Height());
    int dx = destination.Left, dy = destination.Top, sx = source.Left, sy = source.Top;
    // The far edges are fixed before the shift, so skipped pixels shorten the rectangle instead of
    // sliding it. With destination left -5, source left 2, width 10, a source bitmap 10 wide and a
    // wide enough destination, skipX is 5, dx becomes 0 and sx 7; right starts at 5 and is cut to
    // 0 + 10 - 7 = 3, so three columns remain.
    int right = dx + width, bottom = dy + height;
    // Shift the left and top edges in so both origins are inside, then cut the far edges.
    const int skipX = std::max({0, -dx, -sx});
    const int skipY = std::max({0, -dy, -sy});
    dx += skipX, sx += skipX, dy += skipY, sy += skipY;
    right = std::min({right, destinationBitmap.Width(), dx + sourceBitmap.Width() - sx});
    bottom = std::min({bottom, destinationBitmap.Height(), dy + sourceBitmap.Height() - sy});
    if (right <= dx || bottom <= dy)
        return false;
    destination = TRect{dx, dy, right, bottom};
    source = TRect{sx, sy, sx + (right - dx), sy + (bottom - dy)};
    return true;
}

// CopyRect passes combineRow a null source row for modes not listed here, so a mode that reads the
// source has to be added.
bool readsSource(TCopyMode mode)
{
    return mode == SRCCOPY || mode == SRCERASE || mode == SRCPAINT;
}

} // namespace

void TCanvas::CopyRect(const TRect& destinationRect, const TCanvas& source, const TRect& sourceRect)
{
    TBitmap& destination = *m_bitmap;
    const TBitmap& from = *source.m_bitmap;
    TRect d = destinationRect, s = sourceRect;
    // Every mode touches only pixels inside both surfaces, even those that ignore the source.
    if (!clipPair(d, s, destination, from))
        return;

    const size_t rowBytes = size_t(d.Width()) * 3;
    const int rows = d.Height();
    // A mode that ignores the source needs no buffer, even on its own surface.
    const bool sameSurface = &destination == &from && readsSource(CopyMode);
    if (sameSurface) {
        // Read the whole source before writing, so overlapping rectangles combine as if apart.
        std::vector<std::uint8_t> copy(rowBytes * size_t(rows));
        for (int j = 0; j < rows; ++j)
            std::copy_n(from.scanLine(s.Top + j) + s.Left * 3, rowBytes,
                        copy.data() + j * rowBytes);
        for (int j = 0; j < rows; ++j)
            combineRow(CopyMode, destination.scanLine(d.Top + j) + d.Left * 3,
                       copy.data() + j * rowBytes, rowBytes);
        return;
    }
    for (int j = 0; j < rows; ++j) {
        const std::uint8_t* sourceRow =
            readsSource(CopyMode) ? from.scanLine(s.Top + j) + s.Left * 3 : nullptr;
        combineRow(CopyMode, destination.scanLine(d.Top + j) + d.Left * 3, sourceRow, rowBytes);
    }
}

TSize TCanvas::TextExtent(const QString& text) const
{
    return Font.textExtent(text);
}

void TCanvas::TextOut(int x, int y, const QString& text)
{
    TextRect(TRect{0, 0, m_bitmap->Width(), m_bitmap->Height()}, x, y, text);
}

void TCanvas::TextRect(const TRect& clip, int x, int y, const QString& text)
{
    QImage& image = m_bitmap->image();
    if (image.isNull() || text.isEmpty() || clip.isEmpty())
        return;
    QPainter painter(&image);
    painter.setClipRect(QRect(clip.Left, clip.Top, clip.Width(), clip.Height()));
    // The background goes down before the glyphs and under the same clip.
    if (m_bkMode == OPAQUE)
        painter.fillRect(QRect(QPoint(x, y), QSize(Font.textExtent(text).cx, Font.cellHeight())),
                         Qt::white);
    Font.draw(painter, x, y, text);
}

void SetBkMode(TCanvas& canvas, TBkMode mode)
{
    canvas.m_bkMode = mode;
}

void SetStretchBltMode(TCanvas& canvas, TStretchMode mode)
{
    canvas.m_stretchMode = mode;
}

void StretchBlt(TCanvas& destination, const TRect& destinationRect, const TCanvas& source,
                const TRect& sourceRect)
{
    TBitmap& to = destination.bitmap();
    const TBitmap& from = source.bitmap();
    const int dw = destinationRect.Width(), dh = destinationRect.Height();
    const int sw = sourceRect.Width(), sh = sourceRect.Height();
    // This also keeps zero out of the divisions below.
    if (dw <= 0 || dh <= 0 || sw <= 0 || sh <= 0)
        return;

    // Each destination pixel takes the source pixel under its centre.
    std::vector<int> columnOffset(size_t(dw), 0);
    // The centre of column x, x + 1/2, is scaled by sw / dw and rounded down, in 64 bits so that
    // the product cannot overflow. Two columns stretched to four read 0, 0, 1, 1; four shrunk to
    // two read 1 and 3.
    for (int x = 0; x < dw; ++x)
        columnOffset[size_t(x)] = (sourceRect.Left + int((2LL * x + 1) * sw / (2LL * dw))) * 3;

    const size_t rowBytes = size_t(dw) * 3;
    int previousSourceRow = -1;
    std::uint8_t* previousRow = nullptr;
    for (int y = 0; y < dh; ++y) {
        const int sourceRow = sourceRect.Top + int((2LL * y + 1) * sh / (2LL * dh));
        std::uint8_t* row = to.scanLine(destinationRect.Top + y) + destinationRect.Left * 3;
        // When enlarging, neighbouring rows can share a source row, so the finished row is copied.
        // The starting -1 matches no row, as rows inside the surface begin at 0.
        if (sourceRow == previousSourceRow) {
            std::copy_n(previousRow, rowBytes, row);
        } else if (sw == dw) {
            // With equal widths the column formula gives x itself, so the row is copied whole.
            std::copy_n(from.scanLine(sourceRow) + sourceRect.Left * 3, rowBytes, row);
        } else {
            const std::uint8_t* in = from.scanLine(sourceRow);
            for (int x = 0; x < dw; ++x) {
                const std::uint8_t* p = in + columnOffset[size_t(x)];
                row[x * 3] = p[0];
                row[x * 3 + 1] = p[1];
                row[x * 3 + 2] = p[2];
            }
        }
        previousSourceRow = sourceRow;
        previousRow = row;
    }
}

} // namespace quoralis
