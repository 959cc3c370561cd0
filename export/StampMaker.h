#pragma once

#include "raster/Geometry.h"
#include "raster/StampKind.h"
#include "raster/TBitmap.h"
#include "raster/TFont.h"

#include <QString>

namespace quoralis {

struct StampTemplates;

// The caption as the preview shows it: its text and font, its box, and its top-left corner
// relative to the preview's, in preview pixels (half the stamp's).
struct StampCaption {
    QString text;
    TFont font;
    TSize box;
    TSize offset;
};

// The stamp as Make saves it: the output composition of the chosen kind, with the caption drawn
// in at full size. The window's Make, printing and the command line all make their stamps here,
// so that their pixels cannot drift apart.
class StampMaker {
public:
    // photo: the picture fitted to the whole stamp; inset: fitted to the inset.
    static TBitmap make(StampKind kind, const TBitmap& photo, const TBitmap& inset,
                        const StampCaption& caption, const StampTemplates& templates);
};

} // namespace quoralis
