#include "export/CaptionRenderer.h"

#include "raster/TBitmap.h"

namespace quoralis {

void CaptionRenderer::render(TBitmap& stamp, const QString& text, const TFont& font, TSize box,
                             TSize offset)
{
    TCanvas& canvas = *stamp.Canvas();
    canvas.Font = font;
    canvas.Font.Height = 2 * font.Height;
    // Glyph widths do not scale exactly, so the doubled text may need a smaller size to fit.
    for (TSize extent = canvas.TextExtent(text);
         (extent.cx > 2 * box.cx || extent.cy > 2 * box.cy) && canvas.Font.Height > 1;
         extent = canvas.TextExtent(text))
        --canvas.Font.Height;
    SetBkMode(canvas, TRANSPARENT);
    // Ink outside the doubled box (marks stacked far above or below a letter) is cut off, as the
    // preview cuts it off at the caption's box.
    const int x = 2 * offset.cx, y = 2 * offset.cy;
    canvas.TextRect(TRect{x, y, x + 2 * box.cx, y + 2 * box.cy}, x, y, text);
}

} // namespace quoralis
