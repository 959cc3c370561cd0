#pragma once

#include "raster/Geometry.h"
#include "raster/TFont.h"

#include <QString>

namespace quoralis {

class TBitmap;

// Draws the caption seen over the half-size preview into the full-size stamp: at twice the
// preview font's height and twice its offset from the preview's corner, shrunk one pixel of
// height at a time until the text fits a box twice the preview box. Every "&" is drawn and
// nothing is underlined; the stamp shows through around the glyphs, and nothing is drawn outside
// the doubled box, as the preview shows nothing outside the caption's box.
class CaptionRenderer {
public:
    // text, font and box: the caption as the preview shows it; offset: the caption's top-left
    // corner relative to the preview's, in preview pixels.
    static void render(TBitmap& stamp, const QString& text, const TFont& font, TSize box,
                       TSize offset);
};

} // namespace quoralis
